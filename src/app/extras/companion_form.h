// The companion window's form, for the code that shows it and for tests.
#pragma once

#include "graph.h"

#include <announcement.h>
#include <controls.h>
#include <cstdint>
#include <form.h>
#include <set>

namespace velmora {

class TCompanionForm : public TForm {
public:
    TCompanionForm();
    const char* ClassName() const override { return "TCompanionForm"; }

    TImage* DistanceGraph = nullptr;
    TLabel* Line1 = nullptr;
    TLabel* Line2 = nullptr;
    TLabel* Line3 = nullptr;
    TLabel* Line4 = nullptr;
    TLabel* Line5 = nullptr;
    TLabel* Line6 = nullptr;
    TLabel* ValuesLabel = nullptr;
    TLabel* TimeLabel = nullptr;
    TEdit* TimeEdit = nullptr;
    TLabel* InitialVelocityLabel = nullptr;
    TEdit* InitialVelocityEdit = nullptr;
    TLabel* FinalVelocityLabel = nullptr;
    TEdit* FinalVelocityEdit = nullptr;
    TLabel* ProblemLabel = nullptr;

    // Shows the numbers and the distance graph of this graph, n and kind.
    void Follow(TGraphKind graph, std::int32_t n, TSumKind sum);
    // Whether it shows those already.
    bool Follows(TGraphKind graph, std::int32_t n, TSumKind sum) const {
        return graph == graph_ && n == n_ && sum == sum_;
    }
    void ValuesChange(TObject* Sender);

    TGraphKind Graph() const { return graph_; }
    std::int32_t Steps() const { return n_; }
    TSumKind Sum() const { return sum_; }

private:
    void ShowNumbers();
    void NameFields(); // in the language shown now

    TGraphKind graph_ = gkFromRest;
    std::int32_t n_ = 1;
    TSumKind sum_ = skRight;
    int finalLabelLeft_ = 0; // where the definition puts the final velocity
    int finalEditLeft_ = 0;
    std::set<TObject*> typedIn_; // the fields the user has typed in
    TSubscription pictures_;     // shown, it follows the window in use
    TSubscription language_;     // its texts follow the language shown
    TSubscription withheld_;     // an open question's numbers wait for its verdict
};

// The companion window once it has been shown; null before.
TCompanionForm* CompanionWindow();

} // namespace velmora
