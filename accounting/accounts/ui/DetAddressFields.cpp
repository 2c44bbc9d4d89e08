/*
 * Keeps one shared template definition of detail, address-book and place fields, and copies it
 * into other definitions under prefixed aliases. The table kTmplFields feeds both directions:
 * DetToAddrTmpl turns it into a definition once, AddDetAddressFields puts copies of that
 * definition's fields in the place of a placeholder, and IsDetAddressField matches a field's name
 * and join back against the table. A join is known by its whole text, table and alias, so the same
 * prefix has to reach the join tables, the fields' join names and their expressions alike;
 * prefixedJoin and prefixedExpr see to that.
 */
#include "accounting/accounts/ui/DetAddressFields.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"

namespace {

constexpr char kPlaceholder[] = "dsd_DetToAddrTmpl";
// Table name, one space, alias: prefixedJoin and IsDetAddressField both split the text at that
// space.
constexpr char kDets[] = "_Dets det", kAddressBook[] = "_AddressBook ab", kGeoLocs[] = "_GeoLocs gl";

// A row whose Expr is empty must have a name that prefixedExpr knows; otherwise the copy's
// expression would be the bare prefix.
struct TTmplField {
  const char* Name;
  TDDFieldDataType Type;
  const char* Expr;  // empty: made when copied
  const char* Join;
  const char* Desc;
};

// The template's fields, in their order.
const TTmplField kTmplFields[] = {
    {"ab_DetKey", dftInteger, "det.det_Key", kDets, ""},
    {"ab_DetCode", dftCode, "det.det_Code", kDets, "كد تفصيلي"},
    {"ab_DetName", dftWideString, "det.det_Name", kDets, "نام تفصيلي"},
    {"ab_DetOName", dftWideString, "det.det_OtherName", kDets, "نام ديگر (لاتين) تفصيلي"},
    {"ab_Key", dftInteger, "det.det_AddressBookKey", kDets, ""},
    {"ab_IsFirm", dftBoolean, "ab.ab_IsFirm", kAddressBook, "نوع (حقيقي يا حقوقي)"},
    {"ab_FirmKind", dftInteger, "ab.ab_FirmKind", kAddressBook, "نوع  شركت (سازمان)"},
    {"ab_SurnameFirm", dftWideString, "ab.ab_SurnameFirm", kAddressBook, "نام خانوادگي يا نام شركت"},
    {"ab_Name", dftWideString, "ab.ab_Name", kAddressBook, "نام"},
    {"ab_OSurnameFirm", dftWideString, "ab.ab_OSurnameFirm", kAddressBook, "نام خانوادگي يا نام شركت ديگر (لاتين)"},
    {"ab_OName", dftWideString, "ab.ab_OName", kAddressBook, "نام ديگر (لاتين)"},
    {"ab_Address", dftWideString, "ab.ab_Address", kAddressBook, "نشاني"},
    {"ab_OAddress", dftWideString, "ab.ab_OAddress", kAddressBook, "نشاني ديگر (لاتين)"},
    {"ab_PostalCode", dftCode, "ab.ab_PostalCode", kAddressBook, "كد پستي"},
    {"ab_DocAddress", dftWideString, "", kAddressBook, "نشاني براي درج در مستندات"},
    {"ab_DocOAddress", dftWideString, "", kAddressBook, "نشاني ديگر (لاتين) براي درج در مستندات"},
    {"ab_DocPostalCode", dftCode, "", kAddressBook, "كد پستي براي درج در مستندات"},
    {"ab_EcoCode", dftCode, "ab.ab_EcoCode", kAddressBook, "كد اقتصادي"},
    {"ab_NationalId", dftWideString, "ab.ab_NationalId", kAddressBook, "شماره ثبت يا شماره ملي"},
    {"ab_NationalId2", dftWideString, "ab.ab_NationalId2", kAddressBook, "شناسه ملي"},
    {"ab_NationalIdMix", dftWideString, "", kAddressBook, "شناسه ملي يا شماره ثبت"},
    {"ab_AreaCode", dftCode, "ab.ab_AreaCode", kAddressBook, "پیششماره تلفن اصلي"},
    {"ab_MainPhoneNum", dftWideString, "ab.ab_MainPhoneNum", kAddressBook, "شماره تلفن اصلي"},
    {"ab_CellPhoneNum", dftWideString, "ab.ab_CellPhoneNum", kAddressBook, "شماره تلفن همراه"},
    {"ab_MainFaxNum", dftWideString, "ab.ab_MainFaxNum", kAddressBook, "شماره فكس اصلي"},
    {"ab_MainEmail", dftWideString, "ab.ab_MainEmail", kAddressBook, "نشاني الكترونيكي اصلي"},
    {"ab_AuxData1", dftWideString, "ab.ab_AuxData1", kAddressBook, "فیلد اضافه 1"},
    {"ab_AuxData2", dftWideString, "ab.ab_AuxData2", kAddressBook, "فیلد اضافه 2"},
    {"ab_AuxData3", dftWideString, "ab.ab_AuxData3", kAddressBook, "فیلد اضافه 3"},
    {"ab_AuxData4", dftWideString, "ab.ab_AuxData4", kAddressBook, "فیلد اضافه 4"},
    {"ab_AuxData5", dftWideString, "ab.ab_AuxData5", kAddressBook, "فیلد اضافه 5"},
    {"ab_GeoLocKey", dftInteger, "ab.ab_GeoLocKey", kAddressBook, ""},
    {"ab_GeoLocParentKey", dftInteger, "gl.gl_ParentKey", kGeoLocs, ""},
    {"ab_GeoLocCode", dftCode, "gl.gl_Code", kGeoLocs, "كد محل جغرافيايي"},
    {"ab_GeoLocName", dftWideString, "gl.gl_Name", kGeoLocs, "نام محل جغرافيايي"},
    {"ab_GeoLocOName", dftWideString, "gl.gl_OName", kGeoLocs, "نام ديگر (لاتين) محل جغرافيايي"},
};

// A template field's join table under the prefix: "_AddressBook ab" becomes
// "_AddressBook cab" for prefix "c".
QString prefixedJoin(const QString& join, const QString& prefix) {
  const int space = join.indexOf(QLatin1Char(' '));
  // Without a space there is no alias to prefix, and the text comes back unchanged.
  return space < 0 ? join : join.left(space + 1) + prefix + join.mid(space + 1);
}

// A field's expression under the prefix: the fall-backs are made here, the
// rest put the prefix in front of the template's own.
QString prefixedExpr(const TDDField& f, const QString& prefix) {
  // With prefix "c" this is "cab.ab_", and the mixed identifier reads IsNull(cab.ab_NationalId2,
  // cab.ab_NationalId).
  const QString ab = prefix + QStringLiteral("ab.ab_");
  if (f.FieldName.compare(QLatin1String("ab_NationalIdMix"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("IsNull(%1NationalId2, %1NationalId)").arg(ab);
  // For prefix "c" the field ab_DocOAddress gives IsNull(cab.ab_DocOAddress, cab.ab_OAddress). The
  // names compared carry no suffix, so the caller has to pass the template's field, not a renamed
  // copy.
  for (const char* part : {"Address", "OAddress", "PostalCode"})
    if (f.FieldName.compare(QStringLiteral("ab_Doc") + QLatin1String(part), Qt::CaseInsensitive) == 0)
      return QStringLiteral("IsNull(%1Doc%2, %1%2)").arg(ab, QLatin1String(part));
  // This works because each expression in the table starts with its alias: "det.det_Code" becomes
  // "cdet.det_Code".
  return prefix + f.SQLExpr;
}

// The nested argument is the full text of the parent join, alias included, or empty when there is
// none.
TDSDJoinTable* addJoin(TDataSetDef* def, const QString& table, const QString& on, bool always, const QString& nested) {
  TDSDJoinTable* jt = def->JoinTables()->Add();
  jt->TableName = table;
  jt->JoinKind = jkLeftOuter;
  jt->JoinExp = on;
  jt->AlwaysJoint = always;
  jt->NestedJTName = nested;
  return jt;
}

}  // namespace

const TDataSetDef& DetToAddrTmpl() {
  // The lambda runs on the first call only, and the object is never freed, so references handed
  // out stay valid until the program ends.
  static const TDataSetDef* const tmpl = [] {
    TDataSetDef* d = Create<TDataSetDef>(nullptr);
    d->SetName(QString::fromLatin1(kPlaceholder));
    d->TableName = QStringLiteral("No Use");
    // These joins carry no condition; AddDetAddressFields writes the real ones for each prefix.
    for (const char* join : {kDets, kAddressBook, kGeoLocs})
      addJoin(d, QString::fromLatin1(join), QString(), false, QString());
    for (const TTmplField& t : kTmplFields) {
      TDDField* f = d->Fields()->Add();
      f->FieldName = QString::fromLatin1(t.Name);
      f->SetDataType(t.Type);
      if (t.Type == dftWideString || t.Type == dftCode)
        f->Size = 255;
      f->SQLExpr = QString::fromLatin1(t.Expr);
      f->SetJoinTableName(QString::fromLatin1(t.Join));
      f->Desc = QString::fromUtf8(t.Desc);
      f->ReadOnly = true;
      if (t.Type == dftBoolean)
        f->BoolDisplayVals = QString::fromUtf8("حقوقي;حقيقي");
    }
    return d;
  }();
  return *tmpl;
}

void AddDetAddressFields(TDataSetDef* def, const QString& suffix, const QString& anchorJoin, bool alwaysJoined,
                         const QString& detKeyExpr, const QString& prefix, const QString& captionSuffix) {
  // The index is kept as the insertion point, so the copies stand exactly where the placeholder
  // stood.
  const int at = def->IndexOfField(QString::fromLatin1(kPlaceholder) + suffix);
  if (at < 0)
    return;
  const QString dets = prefixedJoin(QString::fromLatin1(kDets), prefix);
  const QString book = prefixedJoin(QString::fromLatin1(kAddressBook), prefix);
  // The joins form a chain: details under the anchor, address book under details, places under the
  // address book, each condition using the alias of the join before it. Both texts go into a
  // single arg call, so a percent sign followed by a digit inside detKeyExpr is not taken for a
  // marker.
  addJoin(def, dets, QStringLiteral("%1det.det_Key = %2").arg(prefix, detKeyExpr), alwaysJoined, anchorJoin);
  addJoin(def, book, QStringLiteral("%1ab.ab_Key = %1det.det_AddressBookKey").arg(prefix), alwaysJoined, dets);
  addJoin(def, prefixedJoin(QString::fromLatin1(kGeoLocs), prefix),
          QStringLiteral("%1ab.ab_GeoLocKey = %1gl.gl_Key").arg(prefix), false, book);
  // The placeholder goes first, so the first copy takes its index: with at = 5, template field 0
  // lands at 5 and field 1 at 6.
  def->Fields()->Delete(at);
  const TDataSetDef& tmpl = DetToAddrTmpl();
  for (int i = 0; i < tmpl.Fields()->Count(); ++i) {
    const TDDField* t = tmpl.Fields()->GetItem(i);
    TDDField* f = def->Fields()->Insert(at + i);
    // Assign has to come before the lines below, since they replace what it copied from the
    // template.
    f->Assign(t);
    f->AlwaysUsed = alwaysJoined;
    f->ReadOnly = true;
    f->ProviderFlags = TProviderFlags();
    f->Desc = t->Desc + captionSuffix;
    f->SetJoinTableName(prefixedJoin(t->JoinTableName(), prefix));
    f->SQLExpr = prefixedExpr(*t, prefix);
    // Name and suffix are simply joined: ab_DetCode with "_ICA" becomes ab_DetCode_ICA, the form
    // IsDetAddressField looks for.
    f->FieldName = t->FieldName + suffix;
  }
}

bool IsDetAddressField(const TDDField& field) {
  const QString join = field.JoinTableName();
  for (const TTmplField& t : kTmplFields) {
    const QLatin1String name(t.Name);
    // The suffixes the definitions use ("_ICA", "_Fix") keep a template
    // name apart from a longer one ("ab_NationalId2").
    if (field.FieldName.size() <= name.size() + 1 || !field.FieldName.startsWith(name, Qt::CaseInsensitive) ||
        field.FieldName.at(name.size()) != QLatin1Char('_'))
      continue;
    // "_AddressBook ab" read as "_AddressBook <prefix>ab".
    const QLatin1String tmplJoin(t.Join);
    const qsizetype space = tmplJoin.indexOf(QLatin1Char(' '));
    const QLatin1String table = tmplJoin.left(space + 1), alias = tmplJoin.mid(space + 1);
    // The size test keeps table and alias from sharing characters. "_Dets " has 6 and "det" 3, so
    // at least 9 are needed: "_Dets cdet" with 10 passes, and so does an empty prefix with exactly
    // 9.
    if (join.startsWith(table, Qt::CaseInsensitive) && join.endsWith(alias, Qt::CaseInsensitive) &&
        join.size() >= table.size() + alias.size())
      return true;
  }
  return false;
}
