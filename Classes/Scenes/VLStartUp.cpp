/*
 * Supplies the start-up scenes with shared data: a table from font names to font files, and click
 * bindings for the two legal buttons. Callers get their own copy of the params and may add to it,
 * as VLSplashScene does with labels.
 */
#include "Scenes/VLStartUp.h"

#include "Misc/VLExternalLink.h"
#include "engine/Application.h"

VLBaseScene::Fonts VLStartUp::fonts() {
    return {
        {"Bebas Neue Bold", "fonts/BebasNeue Bold.ttf"}, {"Bebas Neue Book", "fonts/BebasNeue Book.ttf"},
        {"Eau Sans Bold", "fonts/eau_sans_bold.ttf"},    {"Eau Sans Black", "fonts/eau_sans_black.ttf"},
        {"Eau Sans Book", "fonts/eau_sans_book.ttf"},    {"Uni Sans", "fonts/Uni Sans.ttf"},
        {"UniSansHeavy", "fonts/UniSans-Heavy.ttf"},     {"UniSansRegular", "fonts/Unisans-Regular.ttf"},
        {"UniSansThin", "fonts/UniSans-Thin.ttf"},
    };
}

VLFairyComponentParams VLStartUp::legalLinks() {
    // Each handler keeps only the link's item and looks the address up when clicked.
    const auto opener = [](VLExternalLink::Item link) {
        return [link](ui::EventContext&) { engine::Application::openURL(VLExternalLink::getGlobalLink(link)); };
    };
    VLFairyComponentParams params;
    params.clickBindings = {{"btnPrivacy", opener(VLExternalLink::PrivacyPolicy)},
                            {"btnTerms", opener(VLExternalLink::TermsOfService)}};
    return params;
}
