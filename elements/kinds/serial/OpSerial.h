#pragma once
// The operator serial element: a read-only entry whose text is the operator's print id,
// padded with zeros, followed by the data of a dictionary entry the operator picks at
// run time (OpSerialDesigned.h builds the choice). It prints and is followed like a
// text entry. TOpSerial is the registered class.
#include "elements/kinds/text/KivoEdit.h"
#include "foundation/controls/standard/XRadioGroup.h"

#include <QStringList>

#include <vector>

class TCustomOpSerial : public TPCostomEdit {
public:
    explicit TCustomOpSerial(QWidget* parent = nullptr);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
};

// The registered operator serial class.
class TOpSerial final : public TCustomOpSerial {
public:
    using TCustomOpSerial::TCustomOpSerial;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};

// The operator's choice: one radio button per dictionary entry, with the entries' data
// texts and IDs in the same order.
class TOpRadioGroup : public TXRadioGroup {
    Q_OBJECT
public:
    explicit TOpRadioGroup(QWidget* parent = nullptr) : TXRadioGroup(parent) {}

    QStringList DataList;
    std::vector<qint64> ItemIds;
};
