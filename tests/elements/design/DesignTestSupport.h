#pragma once
// A design panel on a shown window with the surface on, in designer mode, and helpers
// that press, drag and type with QTest the way Qt delivers input: a press goes to the
// widget under the mouse, and that widget receives the moves and the release.
#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignBandOverlay.h"
#include "elements/design/DesignController.h"
#include "elements/design/DesignHandles.h"
#include "elements/design/DesignMessenger.h"
#include "elements/design/DesignSelector.h"
#include "elements/design/DesignSurface.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/kinds/text/KivoAreaEdit.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace design_test {

// The maker the tests hand to the surface: three landed element classes.
inline QWidget* MakeElement(const QString& className, QWidget* parent) {
    const QString name = className.trimmed();
    if (name.compare(QLatin1String("TKIVOLabel"), Qt::CaseInsensitive) == 0) return new TKIVOLabel(parent);
    if (name.compare(QLatin1String("TKivo1dCode"), Qt::CaseInsensitive) == 0) return new TKivo1dCode(parent);
    if (name.compare(QLatin1String("TKivoAreaEdit"), Qt::CaseInsensitive) == 0) return new TKivoAreaEdit(parent);
    return nullptr;
}

class DesignFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DesignerModeFlag = true;
        window = std::make_unique<QWidget>();
        window->resize(700, 600);
        panel = new TKIVODesignPanel(window.get());
        panel->setGeometry(0, 0, 640, 560);
        surface().SetElementMaker(&MakeElement);
        surface().OnSelectionChange = [this](QObject*) { ++selectionChanges; };
        surface().OnChange = [this](QObject*) { ++changes; };
        window->show();
        panel->SetActive(true);
        selectionChanges = 0;
    }
    void TearDown() override {
        window.reset();
        DesignerModeFlag = false;
    }

    TJvDesignSurface& surface() { return panel->Surface(); }

    TKIVOLabel* AddLabel(const QRect& bounds, const QString& name = QString()) {
        auto* label = new TKIVOLabel(panel);
        label->setGeometry(bounds);
        label->setObjectName(name);
        label->show();
        return label;
    }

    // The widget that Qt would give a press at this panel point.
    QWidget* Receiver(const QPoint& at) {
        QWidget* w = panel->childAt(at);
        return w ? w : panel;
    }
    QPoint Local(QWidget* w, const QPoint& at) { return w->mapFrom(panel, at); }

    void Press(const QPoint& at, Qt::KeyboardModifiers mods = {}) {
        grabber = Receiver(at);
        QTest::mousePress(grabber, Qt::LeftButton, mods, Local(grabber, at));
    }
    void MoveTo(const QPoint& at) { QTest::mouseMove(grabber, Local(grabber, at)); }
    void Release(const QPoint& at, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseRelease(grabber, Qt::LeftButton, mods, Local(grabber, at));
    }
    void Click(const QPoint& at, Qt::KeyboardModifiers mods = {}) {
        Press(at, mods);
        Release(at, mods);
    }
    void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods = {}) {
        Press(from, mods);
        MoveTo((from + to) / 2);
        MoveTo(to);
        Release(to, mods);
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(panel, Qt::Key(key), mods); }

    // The first selected control's frame window of an edge, in panel coordinates.
    QRect EdgeRect(TJvDesignHandles::Edge edge) {
        const TJvDesignHandles* frame = surface().Selector()->Frame(0);
        return frame && frame->EdgeWindow(edge) ? frame->EdgeWindow(edge)->geometry() : QRect();
    }

    std::unique_ptr<QWidget> window;
    TKIVODesignPanel* panel = nullptr;
    QWidget* grabber = nullptr;
    int selectionChanges = 0;
    int changes = 0;
};

}  // namespace design_test
