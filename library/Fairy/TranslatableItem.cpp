/*
 * Has the localization fill in args first, so uppercase applies to the inserted values too.
 */
#include "Fairy/TranslatableItem.h"

#include "Misc/VLLocalization.h"

std::string TranslatableItem::translated() const {
    const std::string text = VLLocalization::get(key, args);
    return uppercase ? VLString::uppercased(text) : text;
}
