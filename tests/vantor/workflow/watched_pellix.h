#pragma once
// The screens' CAD controls placed as the program places them, each watched for what the program
// must never do: let a control go while it asks the CAD for a point (a screen gone before its
// pick has ended). Every call and event passes through unchanged.
#include "vantor/pellix/hosted_pellix.h"
#include "vantor/pellix/place_pellix.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace workflow_test {

class WatchedPellix final : public 縦断bus::Pellix {
public:
    // Points asked for and not yet answered, over every control.
    static int& Asking() {
        static int asking = 0;
        return asking;
    }

    // From now on every control placed on a screen is the library's, watched; `false` puts the
    // program's own placement back.
    static void PlaceWatched(bool watched) {
        if (!watched) {
            縦断bus::SetPellixPlacement({});
            return;
        }
        Asking() = 0;
        縦断bus::SetPellixPlacement([](forms::Form& screen, const std::string&, int left, int top) {
            return std::unique_ptr<縦断bus::Pellix>(
                new WatchedPellix(std::make_unique<縦断bus::HostedPellix>(screen, left, top)));
        });
    }

    explicit WatchedPellix(std::unique_ptr<縦断bus::HostedPellix> placed) : placed_(std::move(placed)) {
        placed_->OnAcadLoaded = [this] { Raise(OnAcadLoaded); };
        placed_->OnAcadClose = [this] { Raise(OnAcadClose); };
        placed_->OnAcadCmdWait = [this] { Raise(OnAcadCmdWait); };
        placed_->OnAcadDialog = [this](std::int32_t h, const std::string& caption, const std::string& text,
                                       bool& close) {
            if (OnAcadDialog) OnAcadDialog(h, caption, text, close);
        };
        placed_->OnActiveChange = [this](std::int32_t lost, std::int32_t active, bool& reload) {
            if (OnActiveChange) OnActiveChange(lost, active, reload);
        };
    }
    // Told at once: what follows runs on a control that is gone.
    ~WatchedPellix() override {
        if (asking_ == 0) return;
        ADD_FAILURE() << "a control was let go while it asked the CAD for a point: its screen went before its pick "
                         "had ended";
        Asking() -= asking_;
    }

    bool GetPoint(bool Correct, double& X, double& Y, double& Z) override {
        ++asking_;
        ++Asking();
        const bool picked = placed_->GetPoint(Correct, X, Y, Z);
        --Asking();
        --asking_;
        return picked;
    }

    bool IsInstall() override { return placed_->IsInstall(); }
    std::string GetAutoCADName() override { return placed_->GetAutoCADName(); }
    int GetACADNameType(const std::string& AcadName) override { return placed_->GetACADNameType(AcadName); }
    int GetExecutMax() override { return placed_->GetExecutMax(); }
    bool IsSDIMode() override { return placed_->IsSDIMode(); }
    bool SetSDIMode(bool SDIMode) override { return placed_->SetSDIMode(SDIMode); }
    bool Shell() override { return placed_->Shell(); }
    bool Close(const std::string& SaveFile) override { return placed_->Close(SaveFile); }
    bool IsExecut() override { return placed_->IsExecut(); }
    bool IsCmdWait() override { return placed_->IsCmdWait(); }
    bool Command(const std::string& CmdStr) override { return placed_->Command(CmdStr); }
    bool AcReSize(int ALeft, int ATop, int AWidth, int AHeight) override {
        return placed_->AcReSize(ALeft, ATop, AWidth, AHeight);
    }
    void InterCancel() override { placed_->InterCancel(); }
    int Interval() override { return placed_->Interval(); }
    void SetInterval(int milliseconds) override { placed_->SetInterval(milliseconds); }
    bool AcadLocked() override { return placed_->AcadLocked(); }
    void SetAcadLocked(bool locked) override { placed_->SetAcadLocked(locked); }
    int AcadType() override { return placed_->AcadType(); }
    void SetAcadType(int type) override { placed_->SetAcadType(type); }
    bool CmdIdle() override { return placed_->CmdIdle(); }
    void SetCmdIdle(bool cmdIdle) override { placed_->SetCmdIdle(cmdIdle); }
    bool Enabled() override { return placed_->Enabled(); }
    void SetEnabled(bool enabled) override { placed_->SetEnabled(enabled); }
    bool Visible() override { return placed_->Visible(); }
    void SetVisible(bool visible) override { placed_->SetVisible(visible); }

private:
    static void Raise(const std::function<void()>& event) {
        if (event) event();
    }

    std::unique_ptr<縦断bus::HostedPellix> placed_;
    int asking_ = 0;
};

} // namespace workflow_test
