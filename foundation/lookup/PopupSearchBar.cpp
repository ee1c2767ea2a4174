/*
 * Keeps one process-wide maker of popup search bars, empty until SetPopupSearchBarMaker stores
 * one.
 */
#include "foundation/lookup/PopupSearchBar.h"

namespace {
TPopupSearchBarMaker& Maker() {
    static TPopupSearchBarMaker maker;
    return maker;
}
}  // namespace

void SetPopupSearchBarMaker(TPopupSearchBarMaker maker) { Maker() = std::move(maker); }

const TPopupSearchBarMaker& PopupSearchBarMaker() { return Maker(); }
