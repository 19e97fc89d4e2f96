/*
 * Assignment and the setters go through `copyFrom`, which checks for an earlier value before it
 * overwrites it.
 */
#include "Misc/VLParameter.h"

#include "Misc/VLDebug.h"

VLParameter& VLParameter::operator=(const VLParameter& other) {
    copyFrom(other);
    return *this;
}

void VLParameter::copyFrom(const VLParameter& other) {
    if (other.getType() == Type::None)
        return;
    changeValueAssert();
    value_ = other.value_;
}

void VLParameter::changeValueAssert() const {
    VLDebug::ensure(getType() == Type::None, "Could not set a value of parameter more than once.");
}

// For types other than Float and Double, std::get throws std::bad_variant_access.
double VLParameter::getDouble() const {
    return getType() == Type::Float ? std::get<float>(value_) : std::get<double>(value_);
}
