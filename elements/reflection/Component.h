#pragma once
// Named objects with an owner. An owner lists the components it owns, so that a
// property grid can offer them as the values of a component reference. The owner does
// not free its components; a component leaves its owner's list when it dies.
#include "elements/reflection/ClassInfo.h"

#include <QString>

#include <memory>
#include <vector>

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // Publishes Name and Tag.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

    // Expires when the component is destroyed, for holders that may outlive it.
    std::weak_ptr<const int> LifeToken() const { return life_; }

private:
    QString name_;
    int tag_ = 0;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
