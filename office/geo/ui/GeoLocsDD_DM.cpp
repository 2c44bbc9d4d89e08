/*
 * Answers questions about locations with small SQL queries and changes the tree through numbered
 * server requests. The lookups share the application's one request dataset: firstRow runs a query
 * and stands on its first row, then col and icol read from that row, so values must be taken
 * before the next query runs. There is one module for the program, reached through
 * RequireGeoLocsDD and the global pointer that the constructor sets and the destructor clears. It
 * also answers the virtual fields of the location definition and checks and edits coordinate
 * fields.
 */
#include "office/geo/ui/GeoLocsDD_DM.h"

#include "client/ui/OrvaCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/OrvaCDS.h"
#include "office/geo/ui/CoordSelFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/EllipsisSource.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/TreePrnIndent.h"
#include "ui/framework/VivURParams.h"

#include <mutex>

TGeoLocsDD_DM* GeoLocsDD_DM = nullptr;

static void initGeoDDResources() { Q_INIT_RESOURCE(geodd); }

VIVUR_DEFINE_CLASS(TGeoLocsDD_DM, TDataModule, CreatableFactory<TGeoLocsDD_DM>(), [](TClassBuilder<TGeoLocsDD_DM>& b) {
  b.MemberField("dd_GeoLocs", &TGeoLocsDD_DM::dd_GeoLocs);
  b.MemberField("dsd_GeoLocs", &TGeoLocsDD_DM::dsd_GeoLocs);
  b.MemberField("dd_GeoLocList", &TGeoLocsDD_DM::dd_GeoLocList);
  b.MemberField("dsd_GeoLocList", &TGeoLocsDD_DM::dsd_GeoLocList);
  b.MemberField("dsd_GeoLocComplete", &TGeoLocsDD_DM::dsd_GeoLocComplete);
  b.Method("DataModuleCreate", &TGeoLocsDD_DM::DataModuleCreate);
  b.Method("dd_GeoLocsGetVDataInFrame", &TGeoLocsDD_DM::dd_GeoLocsGetVDataInFrame);
  b.Method("gl_CoordValidate", &TGeoLocsDD_DM::gl_CoordValidate);
  b.Method("gl_CoordEditBtnClick", &TGeoLocsDD_DM::gl_CoordEditBtnClick);
})

namespace {

TOrvaCltApp& glddApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// The rows of sql run on the application's request dataset; the dataset
// stays positioned on the first.
bool firstRow(const QString& sql, const QVariantList& params) {
  // Replaces whatever the request dataset held before, so a caller cannot keep reading an earlier
  // result after this.
  glddApp().OpenReqSQL(sql, params);
  TOrvaCDS* ds = glddApp().ReqCDS();
  if (ds->RecordCount() == 0)
    return false;
  ds->First();
  return true;
}

QString col(int i) {
  TField* f = glddApp().ReqCDS()->Fields()[i];
  return f->IsNull() ? QString() : f->AsString();
}
int icol(int i) {
  TField* f = glddApp().ReqCDS()->Fields()[i];
  // Null reads as 0. GetEffectiveCoord depends on it: the null parent of a top location becomes 0
  // and ends its walk.
  return f->IsNull() ? 0 : f->AsInteger();
}

// Each pair becomes an attribute of the document's root element. MoveGeoLoc(12, 3) sends request
// 33 with GL 12 and Par 3.
void sendGeoRequest(int reqNo, std::initializer_list<std::pair<const char*, int>> attrs) {
  auto doc = glddApp().CreateRequestDoc();
  for (const auto& [name, value] : attrs)
    doc->documentElement().setAttribute(QString::fromLatin1(name), value);
  glddApp().SendRequest(reqNo, *doc);
}

QString pickText(TDataSetDef* dsd, const char* field, int value) {
  QString text;
  // A missing definition or field gives an empty text instead of an error.
  if (TDDField* f = dsd ? dsd->FindField(QString::fromLatin1(field)) : nullptr)
    f->GetPickText(value, text);
  return text;
}

}  // namespace

TGeoLocsDD_DM::TGeoLocsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initGeoDDResources);
  // The first instance takes the global pointer; a further one works but does not replace it.
  if (!GeoLocsDD_DM)
    GeoLocsDD_DM = this;
}

TGeoLocsDD_DM::~TGeoLocsDD_DM() {
  // Another instance going away must not clear the pointer of the one in use.
  if (GeoLocsDD_DM == this)
    GeoLocsDD_DM = nullptr;
}

QStringList TGeoLocsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/geodd/TGeoLocsDD_DM.dfm"))};
}

TGeoLocsDD_DM& RequireGeoLocsDD(TComponent* owner) {
  // The result of Create is not needed because the constructor stores the pointer. The owner
  // counts just for the call that makes the module; if the module is destroyed, the next call
  // makes a new one.
  if (!GeoLocsDD_DM)
    Create<TGeoLocsDD_DM>(owner);
  return *GeoLocsDD_DM;
}

void TGeoLocsDD_DM::DataModuleCreate(TObject*) {
  dsd_GeoLocList->MergeGroup(dsd_GeoLocComplete, true);
  // Report variables 300 and 301 come from the location print asking.
  dd_GeoLocs->OnGetVDataInTmpl = GetPrnVarFromTemplate;
  TVivURParams::AddDataDefVirtualField(dd_GeoLocs, u("توصيف سطرهاي گزارش"), 300, true, false, 0, dftWideString,
                                       ducFree);
  TVivURParams::AddDataDefVirtualField(dd_GeoLocs, u("محدوده كد محل جغرافيايي"), 301, true, false, 0, dftWideString,
                                       ducFree);
}

void TGeoLocsDD_DM::dd_GeoLocsGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  // Climbs from the asking component through its parents until one can answer for its group. A
  // slave frame is not itself such a frame, so its master is tried; if that fails too, the climb
  // goes on. When nobody answers, VData stays as it came in.
  for (TComponent* c = AComp; c; c = c->GetParentComponent()) {
    if (auto* frame = dynamic_cast<IGeoLocGroupFrame*>(c)) {
      frame->GetVirtualValue(VField->ContentId, VData);
      return;
    }
    if (auto* slave = dynamic_cast<TSlaveCDSFrame*>(c))
      if (auto* master = dynamic_cast<IGeoLocGroupFrame*>(slave->MasterFrame)) {
        master->GetVirtualValue(VField->ContentId, VData);
        return;
      }
  }
}

void TGeoLocsDD_DM::gl_CoordValidate(TField* Sender) {
  // A null coordinate is accepted, so a location may have none of its own.
  if (!Sender->IsNull())
    glddApp().RequireValidCoordinates(Sender->AsString());
}

void TGeoLocsDD_DM::gl_CoordEditBtnClick(TObject* Sender) {
  TEllipsisSource s = EllipsisSourceOf(Sender);
  if (s.Field)
    EditCoordField(s.Field, s.Text);
}

bool TGeoLocsDD_DM::EditCoordField(TField* field, QString& text) {
  return EditCoordFieldOf(field, text, "gl_ParentKey", "gl_Name");
}

// ---- lookups ----

bool TGeoLocsDD_DM::GetGeoLocInf(int key, TGeoLocInf& inf) {
  // Cleared first, so a failed lookup cannot leave an earlier location's values in the result.
  inf = TGeoLocInf();
  if (!firstRow(QStringLiteral("gl_Code, gl_Level, gl_CDC, gl_Name from _GeoLocs where gl_Key = ?"), {key}))
    return false;
  inf.Key = key;
  inf.Code = col(0);
  inf.Level = icol(1);
  inf.ChildDigitCount = icol(2);
  inf.Name = col(3);
  return true;
}

bool TGeoLocsDD_DM::GetGeoLocInfByCode(const QString& code, TGeoLocInf& inf) {
  inf = TGeoLocInf();
  if (!firstRow(QStringLiteral("gl_Key, gl_Level, gl_CDC, gl_Name from _GeoLocs where gl_Code = ?"), {code}))
    return false;
  inf.Key = icol(0);
  inf.Code = code;
  inf.Level = icol(1);
  inf.ChildDigitCount = icol(2);
  inf.Name = col(3);
  return true;
}

bool TGeoLocsDD_DM::GetGeoLocInfByJumpCode(QString& code, TGeoLocInf& inf) {
  inf = TGeoLocInf();
  TJumpCodeParser parser(code);
  // Each part is read with the digit width of the level above it, starting with the root width.
  // For "5/7", 5 is looked up among the top locations, its gl_CDC becomes the next width, and 7 is
  // looked up under the key just found. With widths 2 and 3 the full code comes out as 05/007.
  int width = glddApp().GeoLocRootDigits;
  int key = -1;
  for (bool first = true;; first = false) {
    int num = 0;
    if (!parser.NextPart(width, num)) {
      // Running out of parts is a failure at the first one, and the normal end afterwards.
      if (first)
        return false;
      break;
    }
    int digits = 0;
    // Two queries are needed because top locations have a null parent, which "= ?" never matches
    // in SQL.
    const int found =
        first ? parser.LookupPart(
                    QStringLiteral("gl_Key, gl_CDC from _GeoLocs where (gl_Num = ?) and (gl_ParentKey is null)"), num,
                    0, digits)
              : parser.LookupPart(
                    QStringLiteral("gl_Key, gl_CDC from _GeoLocs where (gl_Num = ?) and (gl_ParentKey = ?)"), num, key,
                    digits);
    if (found < 0)
      return false;
    key = found;
    if (digits <= 0) {
      // An operational location has no parts below it.
      int rest = 0;
      // Read just to see whether something is left over; a further part makes the whole code
      // wrong.
      if (parser.NextPart(9, rest))
        return false;
      break;
    }
    width = digits;
  }
  if (!GetGeoLocInf(key, inf))
    return false;
  // The caller's text is replaced after everything has succeeded, so a failure leaves it as typed.
  code = inf.Code;
  return true;
}

int TGeoLocsDD_DM::GetStateCat(int key) {
  // An unknown key and a location with no category both give 0.
  return firstRow(QStringLiteral("gl_StateCat from _GeoLocs where gl_Key = ?"), {key}) ? icol(0) : 0;
}

QString TGeoLocsDD_DM::GetEffectiveCoord(int key) {
  // A parent never repeats (the server refuses cycles); the bound guards a
  // damaged table all the same.
  for (int steps = 0; key > 0 && steps < 64; ++steps) {
    // A key with no row ends the walk, and the default point is used.
    if (!firstRow(QStringLiteral("gl_Coord, gl_ParentKey from _GeoLocs where gl_Key = ?"), {key}))
      break;
    const QString coord = col(0).trimmed();
    if (!coord.isEmpty())
      return coord;
    key = icol(1);
  }
  const QString fallback = glddApp().GetDefaultCoord().trimmed();
  return fallback.isEmpty() ? u(SBuiltInGeoCoord) : fallback;
}

bool TGeoLocsDD_DM::FindAdjacentGeoLoc(bool next, const QString& code, int mode, int level, bool withEarlierLeaves,
                                       int& key, QString& foundCode) {
  key = 0;
  foundCode.clear();
  // Codes are compared as text. The nearest one comes from the sort direction and the limit of one
  // row: ascending for the next, descending for the previous.
  QString sql = QStringLiteral("gl_Key, gl_Code from _GeoLocs where (gl_Code ") +
                (next ? QStringLiteral("> ?)") : QStringLiteral("< ?)")) + QStringLiteral(" and ");
  QVariantList params{code};
  if (mode == 0) {
    // Level and withEarlierLeaves play no part in this mode.
    sql += QStringLiteral("gl_CDC = 0");
  } else if (withEarlierLeaves) {
    sql += QStringLiteral("((gl_Level = ?) or ((gl_Level < ?) and (gl_CDC = 0)))");
    // Added in the order of the question marks. With code 05/007 and level 2 the parameters are
    // 05/007, 2, 2: a location of level 2, or one above it with gl_CDC 0.
    params << level << level;
  } else {
    sql += QStringLiteral("gl_Level = ?");
    params << level;
  }
  sql += next ? QStringLiteral(" order by gl_Code limit 1") : QStringLiteral(" order by gl_Code desc limit 1");
  if (!firstRow(sql, params))
    return false;
  key = icol(0);
  foundCode = col(1);
  return true;
}

// ---- requests ----

void TGeoLocsDD_DM::MoveGeoLoc(int key, int newParentKey) { sendGeoRequest(33, {{"GL", key}, {"Par", newParentKey}}); }

void TGeoLocsDD_DM::CopyGeoLoc(int key, int targetParentKey, bool copyChildren) {
  // Chl is sent just when the children are wanted; otherwise the attribute is left out, not set to
  // 0.
  if (copyChildren)
    sendGeoRequest(34, {{"GL", key}, {"Par", targetParentKey}, {"Chl", 1}});
  else
    sendGeoRequest(34, {{"GL", key}, {"Par", targetParentKey}});
}

void TGeoLocsDD_DM::DeleteGeoLocTree(int key) { sendGeoRequest(35, {{"GL", key}}); }

void TGeoLocsDD_DM::SetChildrenStateCat(int parentKey, int stateCat) {
  sendGeoRequest(36, {{"GL", parentKey}, {"Cat", stateCat}});
}

QString TGeoLocsDD_DM::GetCDCText(int digitCount) { return pickText(dsd_GeoLocs, "gl_CDC", digitCount); }

QString TGeoLocsDD_DM::GetStateCatText(int stateCat) { return pickText(dsd_GeoLocs, "gl_StateCat", stateCat); }
