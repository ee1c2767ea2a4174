/*
 * Keeps the owner link and the owner's component list in step as components come and go, and
 * publishes Name and Tag.
 */
#include "elements/reflection/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Owned components survive this one, so their back pointers must not go on naming it.
    for (TComponent* c : components_) c->owner_ = nullptr;
    if (owner_) std::erase(owner_->components_, this);
}

const TClassInfo& TComponent::StaticClassType() {
    static const TClassInfo info(
        "TComponent", "Classes", nullptr,
        {Published<TComponent, QString>("Name", TypeInfoString(), &TComponent::Name, &TComponent::SetName),
         Published<TComponent, int>("Tag", TypeInfoInteger(), &TComponent::Tag, &TComponent::SetTag)});
    return info;
}
