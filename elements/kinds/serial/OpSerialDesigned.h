#pragma once
// The property object of the operator serial: the text entry's properties, then
// MaxOpidLen (the width the operator's print id is padded to with zeros, 3 at creation;
// no padding below 1) and SerialName (the caption of its run-time settings).
//
// Run-time settings: when the element is bound to a dictionary category (bind kind 1),
// a radio group captioned with the category's title offers its entries; a choice sets
// the text to the padded print id followed by the entry's data.
#include "elements/kinds/text/PEditDesigned.h"

#include <QObject>

#include <memory>

class TCustomOpSerial;
class TOpRadioGroup;

class TOpSerialDesigned : public TPEditDesigned, public IKivoSerialRunSetting {
public:
    // Wider ids are damage.
    static constexpr int MaxOpidLenLimit = 100;

    explicit TOpSerialDesigned(TCustomOpSerial* control);
    ~TOpSerialDesigned() override;

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    int MaxOpidLen() const { return maxOpidLen_; }
    void SetMaxOpidLen(int value);
    QString SerialName() const { return serialName_; }
    void SetSerialName(const QString& name);

    // The text for a chosen entry's data: the print id padded, then the data.
    QString OperatorText(const QString& data) const;
    // Chooses item index of the group.
    void ChooseItem(const TOpRadioGroup& group, int index);

    QString BuildRunSettings(QWidget* parent) override;

private:
    TCustomOpSerial* op_;
    int maxOpidLen_ = 3;
    QString serialName_;
    // The context of the run-time connections: they end with this object.
    std::unique_ptr<QObject> context_;
};
