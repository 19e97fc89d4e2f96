#pragma once

#include "Scene/VLBaseScene.h"

/// What the start-up scenes have in common.
namespace VLStartUp {

/// The font names that the consent and walkthrough packages may use.
VLBaseScene::Fonts fonts();
/// Params for a component whose children "btnPrivacy" and "btnTerms" open those pages.
VLFairyComponentParams legalLinks();

} // namespace VLStartUp
