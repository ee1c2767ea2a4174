#pragma once
// The main window's designer entry: the designer opened on the template selected in the
// tree, with the template's settings in its fields and its elements' bindings restored;
// the designer's saves stored into the template's rows; the template reopened on the
// run-time page once the designer has closed.
#include "designer/window/FrmDesign.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TTemplateLibrary;
class TTemplateOpener;

class TTemplateDesignEntry {
public:
    TTemplateDesignEntry(TTemplateLibrary& library, TTemplateOpener& opener, QWidget* parent = nullptr);

    // 修改设计模板 and the tree's 修改: administrators only; needs a template selected.
    void AToolBarButton6Click();

    // The designer's two save callbacks. A failed write has been shown by the writer;
    // the answer then says "not saved" without a reason of its own.
    TDesignSaveResult SaveTemplateXml(const QString& xml, const QString& pageId, bool keepAsCurrent);
    TDesignSaveResult SaveTemplateSettings(const QString& settings, const QString& pageId, bool flag);

    // Asks for the selected template to be reopened (the main window's timer does it).
    std::function<void()> ReopenTemplate;
    // Runs the prepared designer; modal through the message-box backend unless replaced.
    std::function<void(TFrmDesign& form)> RunDesigner;

private:
    void OpenDesigner(std::unique_ptr<TFrmDesign>& form);

    TTemplateLibrary& library_;
    TTemplateOpener& opener_;
    QWidget* parent_;
};
