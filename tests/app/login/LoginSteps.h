#pragma once
// The end-to-end tests' log-in: the login dialog answered as an operator answers it,
// the first user chosen and the password typed.
#include "app/login/FrmLogin.h"

#include "foundation/controls/standard/ComboboxEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace login_test {

// True when the login through the dialog succeeded.
inline bool LogInAsFirstUser(TRecordingMessageBoxBackend& boxes, QWidget* window, const QString& password) {
    boxes.QueueDialog([password](QDialog& d) {
        auto* login = dynamic_cast<TFrmLogin*>(&d);
        ASSERT_NE(login, nullptr) << "the login dialog was not shown";
        login->ComboboxExt1->setCurrentIndex(0);
        QTest::keyClicks(login->XEdit1, password);
        login->cyBitBtn1->click();
    });
    return RunLogin(window);
}

}  // namespace login_test
