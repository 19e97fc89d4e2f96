/*
 * Registers the factory for the url, which has to happen before an object is created from it.
 */
#include "Fairy/VLCustomComponent.h"

#include "ui/ObjectFactory.h"
#include "ui/Package.h"

void VLCustomComponent::install() const {
    ui::ObjectFactory::setPackageItemExtension(url, factory);
}

ui::Object* VLCustomComponent::instantiate() const {
    install();
    return ui::Package::createObjectFromUrl(url);
}
