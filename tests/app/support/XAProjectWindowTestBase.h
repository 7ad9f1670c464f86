#pragma once

// What the project window's tests share: a temporary folder with a project, the fake engine that opens it, a
// recording notifier and the recent projects' list, set up before each test and taken down after it.

#include "app/project/XAProjectWindowController.h"
#include "app/shell/XAGUIState.h"
#include "app/shell/XAProjectList.h"
#include "core/XAUserDefaults.h"
#include "support/XADesktopTestSupport.h"
#include "support/XAProjectWindowFakes.h"

#include <QObject>

#include <memory>

class XAProjectWindowTestBase : public QObject {
protected:
    // The controller is made by the tests that use one window throughout; others make their own.
    void setUpProjectWindowTest() {
        environment_ = std::make_unique<XADesktopTestEnvironment>();
        alerts_ = environment_->alerts();
        engine_ = std::make_shared<XAFakeProjectWindowEngine>();
        XAProjectWindowEngine::setShared(engine_);
        notifier_ = std::make_shared<XARecordingUserNotifier>();
        XAUserNotifier::setShared(notifier_);
        recent_ = std::make_unique<XAProjectList>("recentProjects", 30);
        project_ = std::make_shared<XAFakeProjectDocument>();
        project_->path = environment_->makeProject("Demo", "Demo");
        engine_->projects = {project_};
        XAGUIState::sharedGUIState().setIsInitialized(true);
        xa_registerAppDefaults(XAUserDefaults::standard());
    }

    void tearDownProjectWindowTest() {
        controller_.reset();
        XAGUIState::sharedGUIState().setIsInitialized(false);
        recent_.reset();
        environment_.reset();
    }

    std::unique_ptr<XADesktopTestEnvironment> environment_;
    std::shared_ptr<XAScriptedAlertPresenter> alerts_;
    std::shared_ptr<XAFakeProjectWindowEngine> engine_;
    std::shared_ptr<XARecordingUserNotifier> notifier_;
    std::unique_ptr<XAProjectList> recent_;
    std::shared_ptr<XAFakeProjectDocument> project_;
    std::shared_ptr<XAProjectWindowController> controller_;
};
