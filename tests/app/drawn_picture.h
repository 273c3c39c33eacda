// Every state a picture can be drawn in, drawn on the null backend (no
// display) with its drawing operations recorded: both windows with every
// kind of sum, a few step counts, with and without the formula, and the
// distance graph.
#pragma once

#include "chosen_sum.h"
#include "null_windows.h"

#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <canvas.h>
#include <cstdio>
#include <distance_graph.h>
#include <extras/lesson_extras.h>
#include <graph_kind.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <raster.h>
#include <string>
#include <svg.h>
#include <utility>
#include <vector>

namespace velmora::testing {

struct PictureState {
    std::string name; // a test name: letters, digits and underscores
    TGraphKind graph;
    bool distance; // the distance graph instead of the window's picture
    TSumKind sum;
    int n;
    bool formula; // "Zobrazit vzorec" clicked after the steps
};

inline void PrintTo(const PictureState& state, std::ostream* os) {
    *os << state.name;
}

// A pixel's colour as #rrggbb, for messages.
inline std::string PixelHex(Pixel pixel) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", pixel & 0xFFFFFFu);
    return text;
}

// The window states, then the distance graphs whose labels are listed.
inline std::vector<PictureState> EveryPictureState() {
    std::vector<PictureState> states;
    for (TGraphKind graph : {gkFromRest, gkInitialVelocity}) {
        for (const TSumKindRow& sum : kSumKinds) {
            for (int n : {1, 2, 3, 4, 7, 200}) {
                for (bool formula : {false, true}) {
                    states.push_back({std::string(graph == gkFromRest ? "main_" : "second_") +
                                          sum.word + "_" + std::to_string(n) +
                                          (formula ? "_formula" : ""),
                                      graph, false, sum.kind, n, formula});
                }
            }
        }
    }
    // clang-format off
    const std::vector<PictureState> distance = {
        {"distance_rest_right_1", gkFromRest, true, skRight, 1, false},
        {"distance_rest_left_1", gkFromRest, true, skLeft, 1, false},
        {"distance_rest_right_12", gkFromRest, true, skRight, 12, false},
        {"distance_rest_left_12", gkFromRest, true, skLeft, 12, false},
        {"distance_second_right_2", gkInitialVelocity, true, skRight, 2, false},
        {"distance_second_midpoint_12", gkInitialVelocity, true, skMidpoint, 12, false},
        {"distance_second_trapezoid_5", gkInitialVelocity, true, skTrapezoid, 5, false},
        {"distance_second_left_200", gkInitialVelocity, true, skLeft, 200, false},
    };
    // clang-format on
    states.insert(states.end(), distance.begin(), distance.end());
    return states;
}

// A picture as drawn, the recording the program keeps of it, and the SVG
// document the program writes of it (for a window's picture, the one its
// menu copies, saves and prints).
struct DrawnPicture {
    Raster picture{1, 1, 0};
    PictureRecording recording{1, 1};
    std::string svg;
};

// Draws `state` afresh.
inline DrawnPicture Draw(const PictureState& state) {
    DrawnPicture drawn;
    if (state.distance) {
        drawn.picture = Raster(kDistanceGraphWidth, kDistanceGraphHeight, ToPixel(clWhite));
        drawn.recording = PictureRecording(kDistanceGraphWidth, kDistanceGraphHeight);
        TCanvas canvas(drawn.picture, EmbeddedFace());
        canvas.OnDraw = [&drawn](const DrawCommand& c) { drawn.recording.Add(c); };
        DrawDistanceGraph(canvas, state.graph, state.n, state.sum);
        drawn.svg = SvgDocument(drawn.recording, 1);
        return drawn;
    }
    auto show = [&](auto* form) {
        const SumFor chosen(state.graph, state.sum);
        form->FormActivate(form);
        form->ScrollBar1->SetPosition(state.n);
        if (state.formula) {
            form->Button1->Click();
        }
        drawn.picture = *form->Image1->Picture();
        drawn.recording = form->Image1->Recording();
        drawn.svg = kNullWindows->Extras().PictureMenuOf(state.graph).Svg();
    };
    if (state.graph == gkFromRest) {
        show(Unit2::Form2);
    } else {
        show(Unit3::Form3);
    }
    return drawn;
}

} // namespace velmora::testing
