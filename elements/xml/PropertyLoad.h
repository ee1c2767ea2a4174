#pragma once
// A face of objects whose properties depend on one another while a template sets them
// (a barcode's stored text holds its start and end strings, which come later): the
// template reader brackets the properties of each node it applies to the object.
class IPropertyLoad {
public:
    virtual ~IPropertyLoad() = default;
    virtual void BeginPropertyLoad() = 0;
    // Also when applying the node failed half-way.
    virtual void EndPropertyLoad() = 0;
};
