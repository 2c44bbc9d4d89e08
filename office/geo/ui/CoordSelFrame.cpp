/*
 * Lets the user mark one point on a modal map and carries it as text between a dataset field and
 * that map. PickRowCoordinates checks the list's state and posts the row, EditCoordFieldOf chooses
 * the starting text and writes the field, and PickCoordinates runs the window. Setup has to run
 * before the window is shown, since it gives the map its source and start point and creates the
 * search object. Marker changes update ResultText and MarkerVisible, which PickCoordinates reads
 * back only after OK.
 */
#include "office/geo/ui/CoordSelFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdContainers.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/map/MapView.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogRun_p.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ParentMainForm.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be expanded inside the
// unnamed namespace below.
static void initCoordSelResources() { Q_INIT_RESOURCE(geopickforms); }

VIVUR_DEFINE_CLASS(TCoordSelFrame, TChildFrame, nullptr, [](TClassBuilder<TCoordSelFrame>& b) {
  using F = TCoordSelFrame;
  b.MemberField("pnl_Search", &F::pnl_Search);
  b.MemberField("msg_Help", &F::msg_Help);
  b.MemberField("edt_Srch", &F::edt_Srch);
  b.MemberField("btn_Srch", &F::btn_Srch);
  b.MemberField("map_Main", &F::map_Main);
  b.MemberField("pnl_Bottom", &F::pnl_Bottom);
  b.MemberField("btn_OK", &F::btn_OK);
  b.MemberField("btn_Cancel", &F::btn_Cancel);
  b.Method("btn_OKClick", &F::btn_OKClick);
  b.Method("btn_SrchClick", &F::btn_SrchClick);
  b.Method("pnl_SearchEnter", &F::pnl_SearchEnter);
  b.Method("pnl_SearchExit", &F::pnl_SearchExit);
})

namespace {

TOrvaCltApp& app() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// A null parent, which is what PickCoordinates passes, fails the cast like any other control and
// ends at the home frame.
TChildFrame* parentFrameOf(TControl* parentFrame) {
  auto* frame = dynamic_cast<TChildFrame*>(parentFrame);
  return frame ? frame : FindHomeFrame();
}

int coordSelImage() {
  auto* main = dynamic_cast<TParentMainForm*>(FindMainParentForm());
  return main ? main->CoordSelImageIndex() : -1;
}

}  // namespace

TCoordSelFrame::TCoordSelFrame(TComponent* owner, TControl* parentFrame)
    : TChildFrame(owner, nullptr, parentFrameOf(parentFrame), coordSelImage()) {
  ParentForm = ParentFrame && ParentFrame->ParentForm ? ParentFrame->ParentForm : FindMainParentForm();
  initCoordSelResources();
}

TCoordSelFrame::~TCoordSelFrame() = default;

QStringList TCoordSelFrame::DfmResources() const {
  // The map class is registered before the form text is handed out, so that it is known by name
  // when the controls are built from that text.
  RegisterClass(TMapView::StaticClassInfo());
  return TChildFrame::DfmResources() << DfmResourceText(QStringLiteral(":/geopickforms/TCoordSelFrame.dfm"));
}

void TCoordSelFrame::AfterConstruction() {
  TChildFrame::AfterConstruction();
  msg_Help->SetCaption(u(SCoordSelHelp));
  map_Main->NoMapText = u(SCoordSelNoMap);
  map_Main->OnMarkerChange = [this](TObject*) { markerChanged(); };
}

void TCoordSelFrame::Setup(const QString& searchText, bool markerVisible, const QString& coord) {
  // Without a FloatFormSpec the size is left alone. Integer arithmetic: a 1920 x 1080 screen gives
  // 1728 x 972, and without a primary screen 1024 x 768 gives 921 x 691.
  if (FloatFormSpec) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    FloatFormSpec->PosInfSet = true;
    FloatFormSpec->Position = poMainFormCenter;
    FloatFormSpec->Width = area.width() * 9 / 10;
    FloatFormSpec->Height = area.height() * 9 / 10;
  }
  TGeoPoint start;
  // A text that is no coordinate also drops the caller's wish for a marker. Otherwise OK would
  // accept the built-in point without the user having marked anything.
  if (!ParseGeoPoint(coord, start)) {
    ParseGeoPoint(u(SBuiltInGeoCoord), start);
    markerVisible = false;
  }
  TOrvaCltApp& a = app();
  map_Main->SetTileSource(TMapTileSource::Parse(a.GetMapTileSource()));
  map_Main->SetZoom(CoordSelZoom);
  map_Main->SetCenter(start);
  map_Main->SetMarker(start, markerVisible);
  // Both result fields are set after SetMarker, so they describe the starting state even if that
  // call raised OnMarkerChange, whose handler would have set MarkerVisible to true.
  MarkerVisible = markerVisible;
  // A shown marker stands for its point in the answer's own form.
  ResultText = markerVisible ? GeoPointText(start) : coord;
  search_ = std::make_unique<TMapSearch>(TMapSearchService::Parse(a.GetMapSearchService()));
  // The search belongs to a map that shows.
  pnl_Search->SetVisible(map_Main->Tiles()->Source().IsValid());
  // The search service is checked apart from the tile source: a map with tiles but no service
  // still shows the panel, with its box and button disabled.
  edt_Srch->SetEnabled(search_->Service().IsValid());
  btn_Srch->SetEnabled(search_->Service().IsValid());
  if (!searchText.isEmpty())
    edt_Srch->SetText(searchText);
  StartControl = map_Main;
}

// Double click and drag both count as marking here; from then on CheckAccept no longer refuses for
// a missing point.
void TCoordSelFrame::markerChanged() {
  MarkerVisible = true;
  ResultText = GeoPointText(map_Main->Marker());
}

// The refusals are exceptions, so btn_OKClick never reaches SetModalResult and the window stays
// open. The program's mode is checked before the point.
void TCoordSelFrame::CheckAccept() {
  if (!app().HasAnyFullSW())
    throw Exception(u(SCoordSelReportsOnly));
  if (!MarkerVisible)
    throw Exception(u(SCoordSelNoPoint));
}

void TCoordSelFrame::btn_OKClick(TObject*) {
  CheckAccept();
  SetModalResult(mrOk);
}

void TCoordSelFrame::btn_SrchClick(TObject*) {
  // One search at a time: the button is also disabled below, but this test covers a click handler
  // that is called by another way.
  if (!search_ || search_->Busy())
    return;
  btn_Srch->SetEnabled(false);
  // The answer may arrive after the window was closed and the frame freed. QPointer turns null
  // when the widget is destroyed, so the callback can tell before it touches a member.
  QPointer<QWidget> alive(this);
  search_->Start(edt_Srch->GetText(), [this, alive](bool found, TGeoPoint p) {
    if (!alive)
      return;
    btn_Srch->SetEnabled(true);
    // A hit only moves the map. The marker stays as it was, so the user still has to mark the
    // place before OK accepts.
    if (found)
      map_Main->SetCenter(p);
    else
      ShowMessageDlg(u(SCoordSelNotFound), mtInformation, MsgBtn(mbOK));
  });
}

// While the focus is in the search panel the Enter key has to start the search; with btn_OK still
// the default it would accept the window instead. pnl_SearchExit reverses this.
void TCoordSelFrame::pnl_SearchEnter(TObject*) {
  btn_OK->SetDefault(false);
  btn_Srch->SetDefault(true);
}

void TCoordSelFrame::pnl_SearchExit(TObject*) {
  btn_Srch->SetDefault(false);
  btn_OK->SetDefault(true);
}

// ---- routines

bool PickCoordinates(const QString& searchText, bool& markerVisible, QString& coord) {
  auto* frame = Create<TCoordSelFrame>(nullptr, nullptr);
  // The guard frees the frame on every return, so the results are copied out of it first. On
  // cancel the caller's coord and markerVisible keep their values.
  TFreeOnExit<TCoordSelFrame> free(frame);
  frame->Setup(searchText, markerVisible, coord);
  if (frame->ShowModalFrame() != mrOk)
    return false;
  coord = frame->ResultText;
  markerVisible = frame->MarkerVisible;
  return true;
}

bool EditCoordFieldOf(TField* field, QString& text, const char* geoLocKeyField, const char* searchField) {
  TDataSet* ds = field ? field->DataSet() : nullptr;
  if (!ds)
    return false;
  TField* keyField = ds->FindField(QString::fromLatin1(geoLocKeyField));
  TField* search = ds->FindField(QString::fromLatin1(searchField));
  // Decides both the start point and the marker. A blank or invalid text on a row whose key field
  // holds 12 starts at GetEffectiveCoord(12) unmarked; a missing or null key field asks for key 0.
  bool marked = !text.trimmed().isEmpty() && app().TryParseCoordinates(text);
  QString coord = marked ? text
                         : RequireGeoLocsDD().GetEffectiveCoord(keyField && !keyField->IsNull() ? keyField->AsInteger() : 0);
  if (!PickCoordinates(search ? search->AsString() : QString(), marked, coord))
    return false;
  // Edit mode is entered only after OK, so a cancelled pick leaves the row's state alone. A row
  // already being edited or inserted keeps its state.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  field->SetAsString(coord);
  text = coord;
  return true;
}

void PickRowCoordinates(TDataSet* ds, const QString& fieldName, const TCoordFieldEdit& edit) {
  // Only a browsing dataset is accepted, because the Post below would otherwise also save changes
  // the user had already begun on the row.
  if (!ds || !ds->Active() || ds->IsEmpty() || ds->State() != TDataSetState::dsBrowse)
    return;
  TField* field = ds->FieldByName(fieldName);
  QString text = field->AsString();
  if (edit(field, text))
    ds->Post();
}
