// A link to a picture: the page's address carries what it shows, as
// ?n=12&sum=midpoint&formula=1&window=second&presentation=1&colors=dark (and
// lang=, the page's language), or the same after # where the query cannot be
// used (a copy opened from disk, a server that drops queries).
#pragma once

#include "picture_state.h"
#include "task_question.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct PictureLink {
    PictureState state;
    bool given = false;               // a part of the picture was taken
    std::vector<std::string> ignored; // each part left out, as written, decoded
    // task=area:6:right,sum:12 poses these questions; lock=1 keeps the menus
    // to the task while it runs. A question that cannot be read is ignored.
    std::vector<TQuestion> task;
    bool lock = false;
};

// Reads the address's query (location.search, its "?" included or not) and
// then its fragment (location.hash): parts apart by "&", each name=value,
// percent-encoded, "+" a space. A part whose name is unknown, whose value is
// not one of its values, or whose name came before, is ignored and listed;
// the rest stays as the program starts. lang is taken as known: the page
// chooses its language itself. Each question of task= that is not one is
// listed as written, without the name.
PictureLink ReadPictureLink(std::string_view query, std::string_view fragment);

// The query that shows `state`: "?n=12&sum=midpoint&formula=1&window=second",
// each part left out where it is as the program starts.
std::string PictureLinkQuery(const PictureState& state);

// The ignored parts as one line for the page's notice: apart by ", ", each
// cut to a few dozen characters.
std::string IgnoredParts(const std::vector<std::string>& ignored);

} // namespace velmora
