#pragma once

#include "Components/Menu/KRVMenuPage.h"
#include "Fairy/VLFairyComponent.h"

/// The menu's page "More": the switch of the interface's sounds, feedback, and the maker's links.
class KRVSettingsPage : public VLFairyComponent, public KRVMenuPage {
public:
    KRVNavigationHeader::TrailingMode getTrailingMode() const override { return KRVNavigationHeader::NoButton; }
    std::string getTitle() const override { return "app.general.more"; }

protected:
    void onConstruct() override;
    void onEnter() override;

private:
    void linkSoundSwitch();
};
