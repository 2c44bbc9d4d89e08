/*
 * Prints the geographic locations as a flat list or an indented tree by supplying the shared
 * code-tree print classes with this subject's texts, data definition and rights. The template
 * holds the parameters that shape the query, and the dialog builds the content page where the user
 * chooses them. One table of texts serves both the parameters and the page. The print constructor
 * builds its parameters at once, while the other two constructors leave them null until
 * CreateParams runs.
 */
#include "office/geo/ui/GeoLocPrn.h"

#include "client/BaseSettings.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TGeoLocTreePrnTmpl, TCodeTreePrnTmpl, nullptr, [](TClassBuilder<TGeoLocTreePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TGeoLocPrnContentFrame, TCodeTreePrnContentFrame, CreatableFactory<TGeoLocPrnContentFrame>(),
                   [](TClassBuilder<TGeoLocPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TGeoLocsTreePrnDlg, TCodeTreePrnDlg, nullptr, [](TClassBuilder<TGeoLocsTreePrnDlg>&) {})

namespace {

constexpr int GeoLocPrnFacViewGeoLocs = 25;
constexpr int GeoLocPrnFormIndex = 9;
constexpr int GeoLocPrnFilterId = 1000;

// The values are matched to the fields of TCodeTreePrnSpec by position, so a text added or moved
// here must follow the order of that struct. The text with %d keeps its placeholder for the level
// number.
const TCodeTreePrnSpec kGeoLocPrnSpec{
    "gl",
    "فهرست محلهاي جغرافيايي",
    "درخت محلهاي جغرافيايي",
    "درخت محلهاي جغرافيايي",
    "فهرست محلهاي جغرافيايي عملياتي (سطح آخر)",
    "فهرست محلهاي جغرافيايي سطح %d",
    false,
    true,
    "فقط محلهاي عملياتي (سطح آخر) چاپ شوند",
    "فقط محلهاي يك سطح خاص چاپ شوند",
    "محلهاي سطح ",
    "به علاوه محلهاي عملياتي سطوح قبل",
    "محدوده كد محل - از",
    SBadGeoLocPrnCodes,
};

TOrvaCltApp& geoLocPrnApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Gives -1 when the login's settings are not loaded.
int mdNumOf(int kind) { return geoLocPrnApp().Settings ? geoLocPrnApp().Settings->GetMDDefNum(kind) : -1; }

// Asks for the right before handing out the definition. The print constructor calls this among its
// base arguments, so the check comes before any base construction.
TDataDef* viewGeoLocs() {
  geoLocPrnApp().RequireRight(GeoLocPrnFacViewGeoLocs);
  return RequireGeoLocsDD().dd_GeoLocs;
}

}  // namespace

TGeoLocPrnParams::TGeoLocPrnParams(TComponent* owner, int printKind)
    : TCodeTreePrnParams(owner, kGeoLocPrnSpec, RequireGeoLocsDD().dd_GeoLocs, GeoLocPrnFormIndex, GeoLocPrnFilterId,
                         printKind) {}

TGeoLocTreePrnTmpl::TGeoLocTreePrnTmpl(TComponent* owner, int printKind)
    : TCodeTreePrnTmpl(owner, true, GeoLocPrnReportKind, mdNumOf(GeoLocPrnReportKind), geoLocPrnApp().SingleMDCDS(),
                       geoLocPrnApp().SingleZpdCDS(), static_cast<IAppServer*>(geoLocPrnApp().DCOMConn()),
                       viewGeoLocs()),
      Params(std::make_unique<TGeoLocPrnParams>(this, printKind)) {
  PrintKind = printKind;
}

// A kind of 0 falls back to the report kind 9 and a null definition to dd_GeoLocs. TreeParams
// returns null on such an object until CreateParams has run.
TGeoLocTreePrnTmpl::TGeoLocTreePrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                                       TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TCodeTreePrnTmpl(owner, showWait, kind ? kind : GeoLocPrnReportKind, mdNum, mdDataSet, templateDataSet, broker,
                       dataDef ? dataDef : RequireGeoLocsDD().dd_GeoLocs) {}

TGeoLocTreePrnTmpl::TGeoLocTreePrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TCodeTreePrnTmpl(owner, dataDef ? dataDef : RequireGeoLocsDD().dd_GeoLocs) {}

TGeoLocTreePrnTmpl::~TGeoLocTreePrnTmpl() = default;

void TGeoLocTreePrnTmpl::CreateParams(TDataDef* dataDef) {
  geoLocPrnApp().CheckRight(GeoLocPrnFacViewGeoLocs);
  TCodeTreePrnTmpl::CreateParams(dataDef);
  // The print kind is settled before the parameters are built from it. Any definition other than
  // dd_GeoLocs, null included, gives the list. The assignment below also deletes parameters made
  // earlier.
  PrintKind = dataDef == RequireGeoLocsDD().dd_GeoLocs ? GeoLocPrnTree : GeoLocPrnList;
  Params = std::make_unique<TGeoLocPrnParams>(this, PrintKind);
}

void TGeoLocPrnContentFrame::AfterConstruction() {
  TCodeTreePrnContentFrame::AfterConstruction();
  BuildPage(kGeoLocPrnSpec);
}

// The picker of the locations (any kind) behind the ellipsis.
void TGeoLocPrnContentFrame::CodeBtnClick(TZfdCodeEdit* edit) { geoLocPrnApp().GeoLocCodeEditBtnClick(edit); }

TGeoLocsTreePrnDlg::TGeoLocsTreePrnDlg(TComponent* owner, int printKind)
    : TCodeTreePrnDlg(owner, printKind, "چاپ محلهاي جغرافيايي") {}

TCodeTreePrnContentFrame* TGeoLocsTreePrnDlg::MakeContentFrame(TTabSheet* page) {
  // The same frame is kept in the typed ContentFrame field and returned to the base as its general
  // type.
  return ContentFrame = FillPage<TGeoLocPrnContentFrame>(this, page, "ContentFrame");
}

TDataSetDef* TGeoLocsTreePrnDlg::ListDSD(TCodeTreePrnTmpl*) const { return RequireGeoLocsDD().dsd_GeoLocs; }
