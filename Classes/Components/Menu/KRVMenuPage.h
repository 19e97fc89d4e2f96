#pragma once

#include "Components/Menu/KRVNavigationHeader.h"

#include <string>

/// What the menu asks of the component that it shows as a page.
class KRVMenuPage {
public:
    virtual ~KRVMenuPage() = default;

    virtual KRVNavigationHeader::TrailingMode getTrailingMode() const = 0;
    /// A localization key.
    virtual std::string getTitle() const = 0;
};
