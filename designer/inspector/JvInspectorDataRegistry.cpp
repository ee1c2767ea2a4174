/*
 * Keeps one registered data object for all data that declare themselves equal, and owns what is
 * registered. Add may free its argument and answer an older equal object, so callers must go on
 * with the result. Entries leave the list before they are deleted, so a dying data that looks
 * itself up is not found again.
 */
#include "designer/inspector/JvInspectorDataRegistry.h"

#include "designer/inspector/JvInspectorData.h"

#include <memory>
#include <stdexcept>

namespace {
std::unique_ptr<TJvInspDataReg>& Holder() {
    static std::unique_ptr<TJvInspDataReg> reg;
    return reg;
}
}  // namespace

TJvInspDataReg::~TJvInspDataReg() { Clear(); }

TJvCustomInspectorData* TJvInspDataReg::Add(TJvCustomInspectorData* data) {
    const int i = IndexOf(data);
    if (i < 0) {
        items_.append(data);
        data->SetRegistered(true);
        return data;
    }
    TJvCustomInspectorData* known = items_.at(i);
    // Adding the same object twice must not free it, hence the pointer test.
    if (known != data) delete data;
    return known;
}

int TJvInspDataReg::IndexOf(const TJvCustomInspectorData* data) const {
    for (qsizetype i = items_.size() - 1; i >= 0; --i) {
        // The pointer test is needed because IsEqualReference answers false by default, even for
        // the object itself.
        const TJvCustomInspectorData* e = items_.at(i);
        if (e == data || data->IsEqualReference(*e)) return static_cast<int>(i);
    }
    return -1;
}

void TJvInspDataReg::Remove(TJvCustomInspectorData* data) {
    const int i = IndexOf(data);
    if (i < 0) return;
    if (items_.at(i) != data)
        throw EJvInspectorData(
            QStringLiteral("Internal error: two data instances pointing to the same data are registered"));
    items_.removeAt(i);
    data->SetRegistered(false);
    if (clearing_) return;
    // DataRemoved may take further entries out, so the loop walks a copy and asks the live list
    // before each call.
    const QList<TJvCustomInspectorData*> rest = items_;
    for (TJvCustomInspectorData* e : rest)
        if (items_.contains(e)) e->DataRemoved(data);
}

void TJvInspDataReg::Clear() {
    clearing_ = true;
    struct Unmark {
        bool& flag;
        ~Unmark() { flag = false; }
    } unmark{clearing_};
    while (!items_.isEmpty()) {
        TJvCustomInspectorData* data = items_.takeLast();
        data->SetRegistered(false);
        delete data;
    }
}

TJvCustomInspectorData* TJvInspDataReg::Item(int index) const {
    if (index < 0 || index >= items_.size())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
    return items_.at(index);
}

TJvInspDataReg& DataRegistry() {
    auto& reg = Holder();
    if (!reg) {
        reg = std::make_unique<TJvInspDataReg>();
    }
    return *reg;
}

TJvInspDataReg* DataRegistryIfExists() { return Holder().get(); }

// reset() empties the holder before it destroys the registry, so DataRegistryIfExists already
// answers nullptr while the entries die.
void FinalizeDataRegistry() { Holder().reset(); }
