/*
 * Sends the 3D model to CAD. sakuzu3d reads the datum and options from 設定3D画面; DrawModel3d checks
 * and builds the model, then draws each interval as single LINE commands for the centre and both
 * edges, followed by the chosen extras, all in one RunDrawing. DrawModelExtras draws only the
 * extras over a model already built, which needs d3sokutensuu of at least 2. Refusals are told in
 * an exclamation box and give false.
 */
#include "vantor/shoulder3d/model3d/sakuzu3d.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/conversion.h"
#include "platform/runtime/typed_number.h"
#include "vantor/channel/cad_channel.h"
#include "vantor/drawings/plan/sakuzuheimen.h"
#include "vantor/geometry/alignment/plan_alignment.h"
#include "vantor/model/bus/model3d_tables.h"
#include "vantor/model/drawing_settings.h"
#include "vantor/shoulder3d/model3d/model_lines.h"
#include "vantor/shoulder3d/model3d/設定3D画面.h"
#include "vantor/shoulder3d/model3d/追加作図.h"

#include <vector>

namespace 縦断bus {

namespace {

constexpr char kNoModel[] = "３Ｄモデルがまだありません。先に「作図開始」で３Ｄモデルを作図してください。";

struct Chain {
    // Three parallel lists, so index m of each is the same point.
    std::vector<ModelPoint> centre, left, right;
};

// The points of interval i from station i through its sub-points to station i + 1.
Chain ChainOf(int i) {
    Chain chain;
    // The chain ends with station i + 1's row-0 point so the last segment reaches it: d3tensuu(i)
    // = 3 gives 5 points and 4 segments.
    auto add = [&](int row, int s) {
        chain.centre.push_back(CentrePoint(row, s));
        // Edge points carry the drawn heights, not d3hidariz or d3migiz.
        chain.left.push_back({d3hidarix(row, s), d3hidariy(row, s), d3hidarizsakuzu(row, s)});
        chain.right.push_back({d3migix(row, s), d3migiy(row, s), d3migizsakuzu(row, s)});
    };
    const int last = d3tensuu(i);
    for (int s = 0; s <= last; ++s) add(i, s);
    add(i + 1, 0);
    return chain;
}

void DrawIntervals() {
    // d3sokutensuu rather than sokutensuu, so only a completed build is drawn; 0 draws nothing.
    const int n = d3sokutensuu;
    for (int i = 1; i <= n - 1; ++i) {
        const Chain chain = ChainOf(i);
        const std::size_t segments = chain.centre.size() - 1;
        for (std::size_t m = 0; m < segments; ++m) SendModelLine(chain.centre[m], chain.centre[m + 1]);
        // Edge segments are sent only where both ends were kept, so a side cleared at one point
        // breaks its line there.
        for (std::size_t m = 0; m < segments; ++m) {
            SendModelLineIfWhole(chain.left[m], chain.left[m + 1]);
            SendModelLineIfWhole(chain.right[m], chain.right[m + 1]);
        }
    }
}

void DrawExtras(const Model3dExtras& extras) {
    // sakuzu3d never sets both width options: stationWidths is only taken when allWidths is off.
    if (extras.allWidths) sakuzufukuinzenten();
    if (extras.stationWidths) sakuzufukuinsokuten();
    if (extras.heights) sakuzutakasa();
    if (extras.projection) sakuzuheimen(planSettings);
}

void Tell(const std::string& text) { forms::MsgBox(text, forms::vbExclamation); }

} // namespace

bool DrawModel3d(const Model3dSettings& settings, const Model3dExtras& extras) {
    if (const std::string fault = ModelFault(); !fault.empty()) {
        Tell(fault);
        return false;
    }
    const ModelBuild build = BuildModel(settings);
    if (!build.fault.empty()) {
        Tell(build.fault);
        return false;
    }
    // Intervals and extras go in one RunDrawing call, whose result is returned and decides whether
    // the notice is shown.
    const bool drawn = cad_channel::RunDrawing([&] {
        DrawIntervals();
        DrawExtras(extras);
    });
    // The notice about sides left out appears only after a drawing that succeeded.
    if (const std::string notice = ModelNotice(build); drawn && !notice.empty())
        forms::MsgBox(notice, forms::vbInformation);
    return drawn;
}

bool DrawModelExtras(const Model3dExtras& extras) {
    if (d3sokutensuu < 2) {
        Tell(kNoModel);
        return false;
    }
    // Only the projection needs plan positions; without them the whole request is refused, not
    // just that extra.
    if (extras.projection && !EnsurePlanPositions()) {
        Tell(kNoPlanAlignment);
        return false;
    }
    return cad_channel::RunDrawing([&] { DrawExtras(extras); });
}

bool sakuzu3d() {
    const 設定3D画面& screen = forms::Get<設定3D画面>();
    // An empty box is a datum of 0.
    const rt::TypedNumber datum = rt::ReadTypedNumber(screen.DL.Text());
    // Text of blanks only counts as empty too, since the check trims it, and goes on with
    // datum.value.
    if (!datum.taken && !rt::Trim(screen.DL.Text()).empty()) {
        Tell(datum.refusal);
        return false;
    }
    // The model's scale is taken from planSettings, as the plan projection uses.
    const Model3dSettings settings{datum.value, planSettings.scale};
    Model3dExtras extras;
    extras.allWidths = screen.幅員op(0).Value();
    // Option 0 wins if both options read as set.
    extras.stationWidths = !extras.allWidths && screen.幅員op(1).Value();
    extras.heights = screen.高さチェック.Value() == forms::vbChecked;
    extras.projection = screen.投影チェック.Value() == forms::vbChecked;
    return DrawModel3d(settings, extras);
}

} // namespace 縦断bus
