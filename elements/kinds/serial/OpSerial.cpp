/*
 * Sets up the text entry as an operator serial: it starts empty and is filled by
 * TOpSerialDesigned, which CreateDesign supplies. Neither class publishes properties beyond those
 * of TPCostomEdit.
 */
#include "elements/kinds/serial/OpSerial.h"

#include "elements/kinds/serial/OpSerialDesigned.h"

const TClassInfo& TCustomOpSerial::StaticClassType() {
    static const TClassInfo info("TCustomOpSerial", "POpSerial", &TPCostomEdit::StaticClassType(), {});
    return info;
}

const TClassInfo& TOpSerial::StaticClassType() {
    static const TClassInfo info("TOpSerial", "PrintControls", &TCustomOpSerial::StaticClassType(), {});
    return info;
}

TCustomOpSerial::TCustomOpSerial(QWidget* parent) : TPCostomEdit(parent) {
    setText(QString());
    // Meant for typing only; ChooseItem writes the text from code.
    SetReadOnly(true);
}

std::unique_ptr<TKivoBaseDesigned> TCustomOpSerial::CreateDesign() { return std::make_unique<TOpSerialDesigned>(this); }
