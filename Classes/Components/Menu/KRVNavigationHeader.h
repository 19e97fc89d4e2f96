#pragma once

#include "ui/Component.h"

/// The header of the menu's screens: a back button that carries the screen's title, and trailing buttons.
class KRVNavigationHeader : public ui::Component {
public:
    /// Pages of the controller "title".
    enum TitleMode : int { BackOnly = 0, BackAndTitle = 1, TitleOnly = 2 };
    /// A set of bits, one for each trailing button.
    enum TrailingMode : int { NoButton = 1, Search = 2, InfoSchool = 4, Edit = 8 };

    static bool testSelected(int mode, int bits) { return (mode & bits) == bits; }

    void setTitleMode(TitleMode mode);
    /// `mode` is any combination of `TrailingMode`.
    void setTrailingMode(int mode);

    const std::string& getText() const override;
    /// Throws when the header has no "btnNavBack.title".
    void setText(const std::string& text) override;

    /// Null when the header has none.
    ui::Component* getSearchButton() const;
    /// From now on a click on the back button leaves the scene.
    void closeOnClickTitle();
};
