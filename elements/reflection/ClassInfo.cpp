#include "elements/reflection/ClassInfo.h"

QString TPersistent::ClassName() const { return ClassType().ClassName(); }

bool TPersistent::InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }

TPropInfo::TPropInfo(const char* name, const TTypeInfo& type, Getter getter, Setter setter)
    : name_(QString::fromLatin1(name)), type_(&type), getter_(std::move(getter)), setter_(std::move(setter)) {}

QVariant TPropInfo::Get(const TPersistent& object) const {
    if (!getter_) return {};
    return getter_(object);
}

bool TPropInfo::Set(TPersistent& object, const QVariant& value) const {
    if (!setter_) return false;
    return setter_(object, value);
}

TClassInfo::TClassInfo(const char* className, const char* unitName, const TClassInfo* parent,
                       std::vector<TPropInfo> ownProps)
    : name_(QString::fromLatin1(className)),
      unit_(QString::fromLatin1(unitName)),
      parent_(parent),
      typeInfo_(std::make_unique<TTypeInfo>(TTypeInfo::Class(name_, unit_, this))),
      own_(std::move(ownProps)) {
    if (parent_) all_ = parent_->all_;
    for (TPropInfo& p : own_) {
        p.declaring_ = this;
        bool redeclared = false;
        for (std::size_t i = 0; i < all_.size(); ++i) {
            if (all_[i]->Name().compare(p.Name(), Qt::CaseInsensitive) == 0) {
                p.index_ = static_cast<int>(i);
                all_[i] = &p;
                redeclared = true;
                break;
            }
        }
        if (!redeclared) {
            p.index_ = static_cast<int>(all_.size());
            all_.push_back(&p);
        }
    }
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

const TPropInfo* TClassInfo::FindProperty(const QString& name) const {
    for (const TPropInfo* p : all_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0) return p;
    return nullptr;
}
