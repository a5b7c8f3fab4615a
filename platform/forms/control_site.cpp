/*
 * Hosts a component-library control on a screen. The constructor creates the object, requires its
 * view and persistence interfaces, connects the event sink, attaches a ViewSink, loads the saved
 * state, then asks the control for its rectangle and installs the paint callback. A failure inside
 * the try block releases what was made before the error goes on, because ~ControlSite does not run
 * for a constructor that throws. FaceWidget repaints by having the view draw into an image, and
 * ViewSink reports face or visibility changes back to the site.
 */
#include "platform/forms/control_site.h"

#include "platform/forms/events.h"
#include "platform/forms/internal.h"
#include "platform/runtime/error.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace forms {

using namespace com;

namespace {

// Paints the control's face as the control draws it.
class FaceWidget final : public QWidget {
public:
    // Receives the painter and the widget's size in pixels; while empty, nothing is painted.
    std::function<void(QPainter&, int, int)> paint;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (paint) paint(p, width(), height());
    }
};

// Tells the site when the control's face or visibility changed.
class ViewSink final : public com::Object<IViewSink> {
public:
    explicit ViewSink(std::function<void()> changed) : changed_(std::move(changed)) {}
    void OnViewChange() override {
        if (changed_) changed_();
    }
    // Empties the callback, so a call that still reaches the sink after the site let go runs
    // nothing instead of touching the site.
    void Detach() { changed_ = nullptr; }

private:
    std::function<void()> changed_;
};

std::string CreationFailure(const std::string& name, HRESULT hr) {
    // Registration failures and library-loading failures get their own messages; any other result
    // gets the general one.
    if (hr == REGDB_E_CLASSNOTREG || hr == CO_E_CLASSSTRING) return "コントロール " + name + " は登録されていません。";
    if (hr == CO_E_DLLNOTFOUND || hr == CO_E_ERRORINDLL)
        return "コントロール " + name + " のライブラリを読み込めません。";
    return "コントロール " + name + " を作成できません。";
}

// The control's own description of its last failure, or `fallback`.
std::string Described(const std::string& fallback) {
    ErrorInfo info;
    // The description is appended only when GetErrorInfo returns S_OK and the description is not
    // empty.
    return GetErrorInfo(&info) == S_OK && !info.description.empty() ? fallback + " " + info.description : fallback;
}

} // namespace

struct ControlSite::Impl {
    ComPtr<IDispatch> object;
    ComPtr<IControlView> view;
    ComPtr<ViewSink> viewSink;
    IID events{};
    // Zero means no sink is connected; Release disconnects only when it is set.
    DWORD cookie = 0;

    // Undoes the steps in reverse order: events disconnected, view sink detached and cleared, view
    // closed, then every reference dropped. Each member is reset, so a second call does nothing.
    void Release() {
        if (cookie) DisconnectSink(object.Get(), events, cookie);
        cookie = 0;
        if (viewSink) viewSink->Detach();
        if (view) {
            view->SetViewSink(nullptr);
            view->Close();
        }
        view = nullptr;
        viewSink = nullptr;
        object = nullptr;
    }
};

ControlSite::ControlSite(Container& parent, const std::string& progIdOrClsid, const IID& events, IUnknown* sink,
                         const std::vector<BYTE>& designState, int leftTwips, int topTwips)
        : Control(parent, new FaceWidget, 420, 420), impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    try {
        if (const HRESULT hr = CreateObject(progIdOrClsid, IDispatch::Id, s.object.PutVoid()); FAILED(hr))
            throw rt::Error(hr, CreationFailure(progIdOrClsid, hr));
        s.view = s.object.As<IControlView>();
        const ComPtr<IPersistStreamInit> persist = s.object.As<IPersistStreamInit>();
        if (!s.view || !persist)
            throw rt::Error(E_NOINTERFACE, "コンポーネント " + progIdOrClsid + " はコントロールではありません。");
        if (sink) {
            s.events = events;
            if (const HRESULT hr = ConnectSink(s.object.Get(), events, sink, &s.cookie); FAILED(hr))
                throw rt::Error(hr, "コントロール " + progIdOrClsid + " はこの画面のイベントを受け付けません。");
        }
        // Reads impl_->view rather than the local reference, so after Release it sees no view;
        // when GetVisible fails, visibility is left as it was.
        s.viewSink = MakeObject<ViewSink>([this] {
            bool visible = true;
            if (impl_->view && SUCCEEDED(impl_->view->GetVisible(&visible))) SetVisible(visible);
            Widget()->update();
        });
        s.view->SetViewSink(s.viewSink.Get());
        // An empty designState means the control starts from its defaults through InitNew.
        if (const HRESULT hr = designState.empty() ? persist->InitNew() : persist->Load(designState); FAILED(hr))
            throw rt::Error(hr, Described("コントロール " + progIdOrClsid + " の保存された状態を読めません。"));
    } catch (...) {
        s.Release();
        throw;
    }
    // The control answers with the rectangle it takes (this one keeps its own size).
    LONG left = internal::ToPixels(leftTwips), top = internal::ToPixels(topTwips);
    LONG width = internal::ToPixels(static_cast<int>(Width())), height = internal::ToPixels(static_cast<int>(Height()));
    s.view->SetObjectRect(&left, &top, &width, &height);
    Move(internal::ToTwips(left), internal::ToTwips(top), internal::ToTwips(width), internal::ToTwips(height));
    bool visible = true;
    // A failing GetVisible leaves visible at true, so the control is shown.
    s.view->GetVisible(&visible);
    SetVisible(visible);
    static_cast<FaceWidget*>(Widget())->paint = [this](QPainter& p, int w, int h) {
        if (!impl_->view || w <= 0 || h <= 0) return;
        // One 32-bit pixel per point, w*h in all, which is what Draw is given to fill.
        QImage face(w, h, QImage::Format_RGB32);
        auto* pixels = reinterpret_cast<DWORD*>(face.bits());
        if (FAILED(impl_->view->Draw(w, h, pixels))) return;
        // Format_RGB32 expects the top byte set, whatever the control wrote there.
        for (int i = 0; i < w * h; ++i) pixels[i] |= 0xFF000000u; // opaque
        p.drawImage(0, 0, face);
    };
}

// Called explicitly because Impl's own destruction would only drop references, without
// disconnecting the sink or closing the view.
ControlSite::~ControlSite() { impl_->Release(); }

// RunNow rather than Dispatch, so FromCode never holds the handler back and it runs while the
// control's call is still under way.
void RunControlEvent(const std::function<void()>& handler) { internal::RunNow(handler); }

IDispatch* ControlSite::Object() const { return impl_->object.Get(); }

} // namespace forms
