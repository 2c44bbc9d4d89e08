/*
 * Shows a modal summary of one location and counts the rows that refer to it or to a location
 * below it. ShowGeoLocInfo checks the right, asks for a location when it has no key, sets
 * GeoLocKey and calls LoadInfo before showing the dialog. LoadInfo reads the location first and
 * keeps its code, because countBelow builds its filter from GeoLocCode. The queries share the
 * application's single request dataset, so each read must be closed before the next one opens.
 */
#include "office/geo/ui/GeoLocInfoDlg.h"

#include "client/NameSearch.h"
#include "client/ui/OrvaCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "office/geo/ui/GeoLocTreeFrame.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogRun_p.h"

#include <mutex>

static void initGeoInfoResources() { Q_INIT_RESOURCE(geopickforms); }

VIVUR_DEFINE_CLASS(TGeoLocInfoDlg, TForm, CreatableFactory<TGeoLocInfoDlg>(), [](TClassBuilder<TGeoLocInfoDlg>& b) {
  using T = TGeoLocInfoDlg;
  b.MemberField("lbl_CodeNameCap", &T::lbl_CodeNameCap);
  b.MemberField("lbl_CodeName", &T::lbl_CodeName);
  b.MemberField("lbl_ONameCap", &T::lbl_ONameCap);
  b.MemberField("lbl_OName", &T::lbl_OName);
  b.MemberField("lbl_TreeStateCap", &T::lbl_TreeStateCap);
  b.MemberField("lbl_TreeState", &T::lbl_TreeState);
  b.MemberField("lbl_StateCatCap", &T::lbl_StateCatCap);
  b.MemberField("lbl_StateCat", &T::lbl_StateCat);
  b.MemberField("lbl_ABCountCap", &T::lbl_ABCountCap);
  b.MemberField("lbl_ABCount", &T::lbl_ABCount);
  b.MemberField("btn_Close", &T::btn_Close);
})
VIVUR_DEFINE_CLASS(TGeoLocAccInfoDlg, TGeoLocInfoDlg, CreatableFactory<TGeoLocAccInfoDlg>(),
                   [](TClassBuilder<TGeoLocAccInfoDlg>& b) {
                     using T = TGeoLocAccInfoDlg;
                     b.MemberField("lbl_ProformaCountCap", &T::lbl_ProformaCountCap);
                     b.MemberField("lbl_ProformaCount", &T::lbl_ProformaCount);
                     b.MemberField("lbl_SalesArtCountCap", &T::lbl_SalesArtCountCap);
                     b.MemberField("lbl_SalesArtCount", &T::lbl_SalesArtCount);
                   })

namespace {

enum : int { FacViewGeoLocs = 25 };

TOrvaCltApp& glidApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Closes the request dataset when a read ends, also on failure.
struct TCloseReq {
  // Asks OrvaCltApp directly instead of glidApp, which throws without an application; an exception
  // leaving a destructor would end the program.
  ~TCloseReq() {
    if (TOrvaCltApp* a = OrvaCltApp())
      a->ReqCDS()->Close();
  }
};

// Reached both from ShowGeoLocInfo and from DfmResources, whichever comes first; call_once keeps
// the registration to a single run.
void registerInfoClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    initGeoInfoResources();
    RegisterClass(TGeoLocInfoDlg::StaticClassInfo());
    RegisterClass(TGeoLocAccInfoDlg::StaticClassInfo());
  });
}

}  // namespace

QStringList TGeoLocInfoDlg::DfmResources() const {
  registerInfoClasses();
  return {DfmResourceText(QStringLiteral(":/geopickforms/TGeoLocInfoDlg.dfm"))};
}

// The tree frame is not among the member fields registered above, so it is created here, with the
// dialog as owner and parent.
void TGeoLocInfoDlg::AfterConstruction() {
  TForm::AfterConstruction();
  TreeFrame = Create<TSingleGeoLocTreeFrame>(this);
  TreeFrame->SetParent(this);
  TreeFrame->SetBounds(8, 150, 444, 170);
}

// countSql starts at the count expression and must join _GeoLocs without a where clause of its
// own, since one is appended. Code "12" gives the pattern "12%", which matches 12 itself as well
// as 121 and 1205. GeoLocCode must be loaded before: an empty code would give "%" and count every
// row that has a location.
int TGeoLocInfoDlg::countBelow(const QString& countSql) {
  TCloseReq close;
  // The location and every location below it; the code's own "%" and "_"
  // stand for themselves.
  try {
    glidApp().OpenReqSQL(countSql + QStringLiteral(" where gl_Code like ? escape '!'"),
                         {EscapeLikeText(GeoLocCode) + QLatin1Char('%')});
  } catch (const Exception& e) {
    // A table of a module this database does not hold counts nothing.
    if (IsMissingObjectError(e.Message))
      return 0;
    throw;
  }
  TOrvaCDS* ds = glidApp().ReqCDS();
  if (ds->RecordCount() == 0)
    return 0;
  ds->First();
  return ds->Fields()[0]->IsNull() ? 0 : ds->Fields()[0]->AsInteger();
}

void TGeoLocInfoDlg::LoadInfo() {
  TGeoLocsDD_DM& dm = RequireGeoLocsDD();
  int level = 0, cdc = 0, cat = 0;
  {
    // The block ends the read before countBelow opens the same dataset again. Level, sub-group
    // digits and category are therefore copied to locals for use after it.
    TCloseReq close;
    glidApp().OpenReqSQL(
        QStringLiteral("gl_Code, gl_Name, gl_OName, gl_Level, gl_CDC, gl_StateCat from _GeoLocs where gl_Key = ?"),
        {GeoLocKey});
    TOrvaCDS* ds = glidApp().ReqCDS();
    if (ds->RecordCount() == 0)
      throw Exception(u(SGeoLocNotFoundByKey));
    ds->First();
    TFields& f = ds->Fields();
    GeoLocCode = f[0]->AsString();
    lbl_CodeName->SetCaption(GeoLocCode + QStringLiteral("  ") + f[1]->AsString());
    lbl_OName->SetCaption(f[2]->IsNull() ? QString() : f[2]->AsString());
    level = f[3]->AsInteger();
    // A null digit count is read as 0, which the caption below shows as operational.
    cdc = f[4]->IsNull() ? 0 : f[4]->AsInteger();
    cat = f[5]->IsNull() ? 0 : f[5]->AsInteger();
  }
  // With level 3 and cdc 0 the caption is the level text with 3, " - " and the operational text;
  // with cdc 2 the last part is GetCDCText(2).
  QString state = FormatV(u(SGeoLocInfoLevel), level) + QStringLiteral(" - ");
  state += cdc == 0 ? u(SGeoLocInfoOperational) : dm.GetCDCText(cdc);
  lbl_TreeState->SetCaption(state);
  lbl_StateCat->SetCaption(dm.GetStateCatText(cat));
  TreeFrame->ShowCode(GeoLocCode);
  lbl_ABCount->SetCaption(QString::number(
      countBelow(QStringLiteral("count(ab_Key) from _AddressBook left outer join _GeoLocs on ab_GeoLocKey = gl_Key"))));
}

QStringList TGeoLocAccInfoDlg::DfmResources() const {
  return TGeoLocInfoDlg::DfmResources() << DfmResourceText(QStringLiteral(":/geopickforms/TGeoLocAccInfoDlg.dfm"));
}

void TGeoLocAccInfoDlg::LoadInfo() {
  // The inherited load must come first: it sets GeoLocCode, on which both counts below depend.
  TGeoLocInfoDlg::LoadInfo();
  lbl_ProformaCount->SetCaption(QString::number(
      countBelow(QStringLiteral("count(pr_Key) from _Proformas left outer join _GeoLocs on pr_GeoLocKey = gl_Key"))));
  lbl_SalesArtCount->SetCaption(QString::number(countBelow(
      QStringLiteral("count(sart_Key) from _SalesArts left outer join _GeoLocs on sart_GeoLocKey = gl_Key"))));
}

void ShowGeoLocInfo(const TClassInfo* dlgClass, int key) {
  registerInfoClasses();
  // Checked before the picker, so a user without the right is refused before choosing anything.
  glidApp().RequireRight(FacViewGeoLocs);
  // The empty code makes PickGeoLocation open the tree dialog, and GeoPickAny lets a location with
  // a sub-group be chosen too.
  if (key <= 0) {
    QString code;
    if (!PickGeoLocation(nullptr, GeoPickAny, code, key))
      return;
  }
  if (!dlgClass)
    dlgClass = glidApp().GetGeoLocInfoDlgClass();
  TGeoLocInfoDlg* dlg = CreateDialogOfClass<TGeoLocInfoDlg>(dlgClass);
  TFreeOnExit<TGeoLocInfoDlg> guard(dlg);
  // LoadInfo uses this key as its query parameter, so it has to be set before that call.
  dlg->GeoLocKey = key;
  {
    // The scope restores the cursor before ShowModal, so the open dialog does not show the
    // hourglass, and also when LoadInfo throws.
    Screen::SetCursor(crHourGlass);
    struct Restore {
      ~Restore() { Screen::SetCursor(crDefault); }
    } restore;
    dlg->LoadInfo();
  }
  dlg->ShowModal();
}
