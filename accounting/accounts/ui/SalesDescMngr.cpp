/*
 * Turns a sales document into numbered description values and uses them to expand the texts of the
 * description rules. The base manager takes values from the document's header, or looks them up on
 * the server by key when the header lacks the field. The line manager takes the payment method,
 * item, amount, unit and servicer from the current line instead, and leaves the rest to the base.
 * It also builds the query that picks the rules matching that line, reads their texts and expands
 * them. The first text can go into the line's tr_Desc, or all of them can fill a list to choose
 * from.
 */
#include "accounting/accounts/ui/SalesDescMngr.h"

#include "accounting/accounts/ui/SDDataProvider.h"
#include "client/AccHU.h"
#include "client/VQParams.h"
#include "client/ui/OrvaCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"

namespace {

// An index outside the list gives an empty text, so an unexpected number from the data shows
// nothing.
QString pick(std::initializer_list<const char*> names, int index) {
  return index >= 0 && index < int(names.size()) ? u(names.begin()[index]) : QString();
}

// The position is the value's id less 1: id 22 is the entry at index 21, the customer name. The
// ids in LoadValue, FormatValue and IsValueSupported follow this order, so an entry put in the
// middle would shift all of them.
const char* const kCaptions[SalesDescIdCount] = {
    "شماره برگه",
    "سري برگه",
    "تاريخ برگه",
    "نوع برگه",
    "قرارداد مرجع: ",
    "شماره قرارداد مرجع",
    "سري قرارداد مرجع",
    "تاريخ قرارداد مرجع",
    "شرح قرارداد مرجع",
    "كد تفصيلي قرارداد مرجع",
    "نام تفصيلي قرارداد مرجع",
    "درصد برگشت پيش دريافت قرارداد مرجع",
    "كد نوع فروش",
    "نام نوع فروش",
    "كد مركز فروش",
    "نام مركز فروش",
    "كد شرايط تحويل",
    "نام شرايط تحويل",
    "كد نحوه پرداخت",
    "نام نحوه پرداخت",
    "نوع نحوه پرداخت (نقدي / اعتباري)",
    "نام مشتري متفرقه يا نام مشتري",
    "كد اقتصادي مشتري متفرقه يا مشتري",
    "كد مركز مشتري",
    "نام مركز مشتري",
    "نماينده فروش: ",
    "كد مركز نماينده فروش",
    "نام مركز نماينده فروش",
    "بازارياب: ",
    "كد مركز بازارياب",
    "نام مركز بازارياب",
    "طرف بدهكار",
    "كد مركز طرف بدهكار",
    "نام مركز طرف بدهكار",
    "نوع (كالا يا خدمت)",
    "كد كالا يا خدمت",
    "نام كالا يا خدمت",
    "مشخصات كالا يا خدمات",
    "شماره سريال كالا",
    "شماره فني كالا",
    "كد ميلهاي كالا",
    "شرح كالا يا خدمت",
    "مقدار",
    "واحد مقدار",
    "انجام دهنده خدمات: ",
    "كد مركز انجام دهنده خدمات",
    "نام مركز انجام دهنده خدمات",
    "نوع قانون مكمل بها",
    "كد قانون مكمل بها",
    "نام قانون مكمل بها",
    "نقش مركز طرف بستانكار پورسانت يا تعديل",
    "كد مركز طرف بستانكار پورسانت يا تعديل",
    "نام مركز طرف بستانكار پورسانت يا تعديل",
    "شماره عطف سند",
    "شماره ارجاع",
    "شماره پيگيري",
};

// These statements start at the column list, without the word select, like the rule query below.
// The columns stand in the order of the value ids passed with them to LoadGroup.
const QString kSdmCenterSQL = QStringLiteral("ic_Code, ic_Name from _InvCenters where ic_Key = ?");
const QString kPaymentMethodSQL = QStringLiteral("pm_Code, pm_Name, pm_NonCash from _PaymentMethods where pm_Key = ?");
const QString kAddressBookSQL =
    QStringLiteral("%1 from _Dets inner join _AddressBook on ab_Key = det_AddressBookKey where det_Key = ?");

// Stricter than a null test: a field holding an empty text also counts as absent, which lets the
// customer's name and economic code fall back to other sources.
bool present(TField* f) { return f && !f->IsNull() && !f->AsString().isEmpty(); }
// A missing or null field gives 0, which the callers treat as "no key" by testing for 1 and more.
int keyOf(TField* f) { return f && !f->IsNull() ? f->AsInteger() : 0; }
QVariant valueOf(TField* f) { return f && !f->IsNull() ? f->Value() : QVariant(); }

}  // namespace

// The order 0 customer, 1 representative, 2 agent is also that of the `sides` table in LoadValue,
// and the two must stay in step.
QString SalesDebSideCaption(int debSide) { return pick({"مشتري", "نماينده فروش", "بازارياب"}, debSide); }

// Three states, not a flag: 0 is undetermined, 1 goods and 2 service. BuildRuleQuery compares the
// same numbers with stdr_IsSrvOp.
QString MatKindCaption(int isService) { return pick({"تعيين نشده", "كالا", "خدمت"}, isService); }

QString SalesADRKindCaption(int kind) {
  return pick({"كسر", "اضافه", "بدهكار", "بستانكار", "پورسانت نماينده", "پورسانت بازارياب", "پورسانت انجام دهنده خدمات",
               "روند"},
              kind);
}

// ---- the document's values ----

TBaseSalesDescMngr::TBaseSalesDescMngr(TSDDataProvider* provider) : provider_(provider) { CreateValues(); }

TBaseSalesDescMngr::~TBaseSalesDescMngr() = default;

// Runs twice for a line manager. While the base constructor runs, the derived IsValueSupported is
// not yet in effect, so the derived constructor calls this again to get its own set. RemoveValues
// keeps the second run from adding duplicates.
void TBaseSalesDescMngr::CreateValues() {
  RemoveValues();
  for (int id = 1; id <= SalesDescIdCount; ++id)
    if (IsValueSupported(id))
      AddValue(id);
}

QString TBaseSalesDescMngr::GetValueCaption(int id) {
  return id >= 1 && id <= SalesDescIdCount ? u(kCaptions[id - 1]) : QString();
}

// True from class 2 up: invoices, returns and adjustments can refer to a contract, while proformas
// and contracts do not.
bool TBaseSalesDescMngr::HasContractValues() { return provider_->GetSalesDocClass() > sdcContract; }

bool TBaseSalesDescMngr::IsValueSupported(int id) {
  if (id < 1 || id > SalesDescIdCount)
    return false;
  // Ids 5 to 12 are the values of the reference contract, so a proforma does not have them at all
  // and FindValue has to be checked for them.
  return id < 5 || id > 12 || HasContractValues();
}

// Look-ups get a dataset of their own, created at first use with the connection settings of the
// application's request dataset. That shared dataset is left for the rule query.
TClientDataSet* TBaseSalesDescMngr::GetQuery() {
  if (!query_) {
    TOrvaCDS* req = OrvaCltApp()->ReqCDS();
    query_ = std::make_unique<TOrvaCDS>();
    query_->ProviderName = req->ProviderName;
    query_->AppServer = req->AppServer;
    query_->Host = req->Host;
  }
  return query_.get();
}

void TBaseSalesDescMngr::SetQueryText(const QString& text) {
  TClientDataSet* q = GetQuery();
  q->CommandText = text;
  // The dataset is reused for different statements, so the parameters of the previous one are
  // cleared.
  q->Params().Clear();
}

// Asks for the item as optional: a missing one gives null, where a required one would raise.
TField* TBaseSalesDescMngr::HeaderField(const QString& name) { return provider_->GetField(name, true); }

// Loads value `id` together with its relatives. If its own field exists, only that value is set.
// Otherwise one row is read by the key item and fills the whole group, after which the fields that
// do exist are put back on top. For id 7 with CRNum present but CRSeries missing, the row supplies
// the series and CRNum still decides value 6.
void TBaseSalesDescMngr::LoadGroup(int id, const TFieldFinder& find,
                                   std::initializer_list<std::pair<int, const char*>> items, const char* keyItem,
                                   const QString& sql, std::initializer_list<int> queryIds) {
  // A value this manager does not support is skipped, so a group may list ids that were never
  // created.
  auto set = [this](int id, TField* f) {
    if (TBaseDescValue* v = FindValue(id))
      v->SetValue(valueOf(f));
  };
  for (const auto& [itemId, item] : items)
    if (itemId == id)
      if (TField* f = find(l1(item))) {
        set(id, f);
        // An existing field settles the matter even when it is null: the value becomes empty and
        // the server is not asked.
        return;
      }
  LoadRow(sql, keyOf(find(l1(keyItem))), queryIds);
  // The fields that exist win over what the look-up read.
  for (const auto& [itemId, item] : items)
    if (TField* f = find(l1(item)))
      set(itemId, f);
}

TBaseSalesDescMngr::TFieldFinder TBaseSalesDescMngr::HeaderFinder() {
  return [this](const QString& name) { return HeaderField(name); };
}

void TBaseSalesDescMngr::LoadFixedText(int id, const char* keyItem, const char* text) {
  // The label is given only when the key is 1 or more. Without a contract, representative or agent
  // the value is an empty text, so no label stands without its subject.
  if (TBaseDescValue* v = FindValue(id))
    v->SetValue(keyOf(HeaderField(l1(keyItem))) >= 1 ? u(text) : QString());
}

// Covers a code and name pair with consecutive ids. Prefix SalesRep with codeId 27 uses
// SalesRepCode for 27, SalesRepName for 28 and SalesRepKey for the look-up.
void TBaseSalesDescMngr::LoadCenter(int id, int codeId, const QString& prefix) {
  // The byte arrays are kept in locals because LoadGroup receives bare pointers into them.
  const QByteArray code = (prefix + QStringLiteral("Code")).toLatin1(),
                   name = (prefix + QStringLiteral("Name")).toLatin1(),
                   key = (prefix + QStringLiteral("Key")).toLatin1();
  LoadGroup(id, HeaderFinder(), {{codeId, code.constData()}, {codeId + 1, name.constData()}}, key.constData(),
            kSdmCenterSQL, {codeId, codeId + 1});
}

QVariant TBaseSalesDescMngr::CustAddressBookValue(const QString& column) {
  TDataSet* header = provider_->GetHeaderDataSet();
  // A header column such as ab_EcoCode_Cust is preferred, and its mere presence ends the search,
  // even if it is null.
  if (TField* f = header ? header->FindField(column + QStringLiteral("_Cust")) : nullptr)
    return valueOf(f);
  const int key = keyOf(HeaderField(QStringLiteral("CustDetKey")));
  if (key < 1)
    return QVariant();
  // The column name becomes part of the statement's text, so it must be a fixed name from the
  // code; the key goes in as a parameter.
  OpenQuery(kAddressBookSQL.arg(column), {key});
  // The value is taken out before Close, since the field holds no row afterwards.
  const QVariant v = GetQuery()->IsEmpty() ? QVariant() : valueOf(GetQuery()->Fields()[0]);
  GetQuery()->Close();
  return v;
}

// Tries the sources in turn until one is not empty: the name typed for an occasional customer, the
// address book, the header's customer name, and last the name of the customer's centre (value 25).
void TBaseSalesDescMngr::LoadCustName() {
  QVariant name;
  if (TField* f = HeaderField(QStringLiteral("OCSurnameFirm")); present(f))
    name = f->Value();
  if (DescValueIsEmpty(name))
    name = CustAddressBookValue(QStringLiteral("ab_SurnameFirm"));
  if (DescValueIsEmpty(name))
    name = valueOf(HeaderField(QStringLiteral("CustName")));
  if (DescValueIsEmpty(name))
    if (TBaseDescValue* v25 = FindValue(25)) {
      // GetText is called for its effect, not its result, so that value 25 is loaded before
      // Value() is read. Loading 25 never comes back to 22, so this cannot loop.
      v25->GetText();
      name = v25->Value();
    }
  // Needs no check: id 22 lies outside the ranges that either manager leaves out. The same holds
  // for id 23 below.
  FindValue(22)->SetValue(name);
}

void TBaseSalesDescMngr::LoadCustEcoCode() {
  TField* f = HeaderField(QStringLiteral("OCEcoCode"));
  // An occasional customer's own code comes first, then the address book; unlike the name, there
  // is no further fallback.
  FindValue(23)->SetValue(present(f) ? f->Value() : CustAddressBookValue(QStringLiteral("ab_EcoCode")));
}

void TBaseSalesDescMngr::LoadValue(int id) {
  auto set = [this](int id, const QVariant& v) {
    if (TBaseDescValue* value = FindValue(id))
      value->SetValue(v);
  };
  switch (id) {
    // Number, series and date are required of every document, so GetField is called without the
    // optional flag and raises if one is missing. The remaining header items are optional.
    case 1: set(1, valueOf(provider_->GetField(QStringLiteral("Num")))); break;
    case 2: set(2, valueOf(provider_->GetField(QStringLiteral("Series")))); break;
    case 3: set(3, valueOf(provider_->GetField(QStringLiteral("Date")))); break;
    case 4: set(4, provider_->GetSalesDocClass()); break;
    case 5: LoadFixedText(5, "ContractKey", "قرارداد مرجع: "); break;
    case 6 ... 12:
      // The last list gives the ids in the order of the selected columns, not in numeric order:
      // pr_PrepaymentPercent is the fourth column, so 12 comes fourth. Changing the columns means
      // changing this list too.
      LoadGroup(id, HeaderFinder(),
                {{6, "CRNum"},
                 {7, "CRSeries"},
                 {8, "CRDate"},
                 {9, "CRDesc"},
                 {10, "CRDetCode"},
                 {11, "CRDetName"},
                 {12, "CRPrepaymentPercent"}},
                "ContractKey",
                QStringLiteral("pr_Num, pr_Series, pr_Date, pr_PrepaymentPercent, pr_Desc, det_Code, det_Name from "
                               "_Proformas left outer join _Dets on det_Key = pr_ContractDetKey where pr_Key = ?"),
                {6, 7, 8, 12, 9, 10, 11});
      break;
    case 13:
    case 14:
      LoadGroup(id, HeaderFinder(), {{13, "SalesKindCode"}, {14, "SalesKindName"}}, "SalesKindKey",
                QStringLiteral("sk_Code, sk_Name from _SalesKinds where sk_Key = ?"), {13, 14});
      break;
    case 15:
    case 16:
      LoadGroup(id, HeaderFinder(), {{15, "SalesCenterCode"}, {16, "SalesCenterName"}}, "SalesCenterKey",
                QStringLiteral("sc_Code, sc_Name from _SalesCenters where sc_Key = ?"), {15, 16});
      break;
    case 17:
    case 18:
      LoadGroup(id, HeaderFinder(), {{17, "DeliveryCondCode"}, {18, "DeliveryCondName"}}, "DeliveryCondKey",
                QStringLiteral("dc_Code, dc_Name from _DeliveryConds where dc_Key = ?"), {17, 18});
      break;
    case 19 ... 21:
      LoadGroup(id, HeaderFinder(),
                {{19, "PaymentMethodCode"}, {20, "PaymentMethodName"}, {21, "PaymentMethodNonCash"}},
                "PaymentMethodKey", kPaymentMethodSQL, {19, 20, 21});
      break;
    case 22: LoadCustName(); break;
    case 23: LoadCustEcoCode(); break;
    case 24:
    case 25: LoadCenter(id, 24, QStringLiteral("Cust")); break;
    case 26: LoadFixedText(26, "SalesRepKey", "نماينده فروش: "); break;
    case 27:
    case 28: LoadCenter(id, 27, QStringLiteral("SalesRep")); break;
    case 29: LoadFixedText(29, "SalesAgentKey", "بازارياب: "); break;
    case 30:
    case 31: LoadCenter(id, 30, QStringLiteral("SalesAgent")); break;
    case 32: set(32, valueOf(HeaderField(QStringLiteral("DebSide")))); break;
    case 33:
    case 34: {
      static const char* const sides[] = {"Cust", "SalesRep", "SalesAgent"};
      // DebSide 1 loads SalesRepCode into 33 and SalesRepName into 34. A missing or null side
      // reads as 0, the customer, and a number outside 0 to 2 leaves both values unset.
      const int side = keyOf(HeaderField(QStringLiteral("DebSide")));
      if (side >= 0 && side <= 2)
        LoadCenter(id, 33, l1(sides[side]));
      break;
    }
    case 54: set(54, valueOf(HeaderField(QStringLiteral("ArtRefNum")))); break;
    case 55: set(55, valueOf(HeaderField(QStringLiteral("RefNum")))); break;
    case 56: set(56, valueOf(HeaderField(QStringLiteral("OtherNum")))); break;
    // Ids 35 to 53 have no source in the header and stay unset here; the line manager supplies 35
    // to 47.
    default: break;
  }
}

QString TBaseSalesDescMngr::FormatValue(TBaseDescValue* value) {
  const QVariant& v = value->Value();
  // Tested before the switch, so that an empty value gives an empty text and not the 0 that toInt
  // would return.
  if (DescValueIsEmpty(v))
    return QString();
  switch (value->Id()) {
    case 1: {
      const int n = v.toInt();
      // A document number that is zero or negative is shown as <<0>>, which sets it apart from a
      // real number.
      return n > 0 ? QString::number(n) : QStringLiteral("<<0>>");
    }
    case 2:
    case 6:
    case 7:
    case 12:
    case 13:
    case 15:
    case 17:
    case 19:
    case 49:
    case 54:
    case 55:
    case 56: return QString::number(v.toInt());
    case 3:
    case 8: return DescSolarDateText(v);
    case 4: return SalesArtClassName(v.toInt());
    case 21: return SalesPayKindName(v.toBool());
    case 32: return SalesDebSideCaption(v.toInt());
    case 35: return MatKindCaption(v.toInt());
    case 43: return FormatAmount(DescValueCurrency(v), false);
    case 48: return SalesADRKindCaption(v.toInt());
    default: return v.toString();
  }
}

// ---- sales line description rules ----

TSTDRDescMngr::TSTDRDescMngr(TSDDataProvider* provider) : TBaseSalesDescMngr(provider) { CreateValues(); }

bool TSTDRDescMngr::IsValueSupported(int id) {
  // Ids 48 to 53, the price supplement rule and its credited party, do not belong to a sales line
  // and are dropped on top of the base's own limits.
  return TBaseSalesDescMngr::IsValueSupported(id) && (id < 48 || id > 53);
}

// Gives null both without a lines dataset and for a field it lacks; keyOf and valueOf accept that
// null.
TField* TSTDRDescMngr::LineField(const QString& name) {
  TClientDataSet* lines = Provider()->GetMainLinesDataSet();
  return lines ? lines->FindField(name) : nullptr;
}

void TSTDRDescMngr::LoadValue(int id) {
  auto set = [this](int id, const QVariant& v) {
    if (TBaseDescValue* value = FindValue(id))
      value->SetValue(v);
  };
  const TFieldFinder line = [this](const QString& name) { return LineField(name); };
  auto group = [&](std::initializer_list<std::pair<int, const char*>> items, const char* keyField, const QString& sql,
                   std::initializer_list<int> queryIds) { LoadGroup(id, line, items, keyField, sql, queryIds); };
  // A missing or null flag means the main unit. The flag chooses the amount and the unit together
  // (43 and 44), so a minor amount never appears with the main unit's name.
  const bool minor = [&] {
    TField* f = LineField(QStringLiteral("str_UseMinorUnit"));
    return f && !f->IsNull() && f->AsBoolean();
  }();
  switch (id) {
    // These ids are handled by the base as well, but there from the header; here each line has its
    // own payment method.
    case 19 ... 21:
      group({{19, "str_PaymentMethodCode"}, {20, "str_PaymentMethodName"}, {21, "str_PaymentMethodNonCash"}},
            "str_PaymentMethodKey", kPaymentMethodSQL, {19, 20, 21});
      break;
    case 35:
    case 36:
    case 37:
    case 40:
    case 41:
    case 42:
      // Item values missing from the line are read from _Mats in one row, so asking for the code
      // also brings the name, part number, bar code and description.
      group({{35, "str_MatIsSrv"},
             {36, "str_MatCode"},
             {37, "str_MatName"},
             {40, "str_MatPartNum"},
             {41, "str_MatBarCode"},
             {42, "str_MatDesc"}},
            "str_MatKey",
            QStringLiteral("mat_IsService, mat_Code, mat_Name, mat_PartNum, mat_BarCode, mat_Desc from _Mats where "
                           "mat_Key = ?"),
            {35, 36, 37, 40, 41, 42});
      break;
    case 38: set(38, valueOf(LineField(QStringLiteral("str_MatSpec")))); break;
    case 39: set(39, valueOf(LineField(QStringLiteral("str_SerialNum")))); break;
    case 43:
      set(43, valueOf(LineField(minor ? QStringLiteral("str_MinorAmount") : QStringLiteral("str_Amount"))));
      break;
    case 44: {
      // The line stores only the unit's key; its name comes from the application, and a key of 0
      // gives an empty text.
      const int unit = keyOf(LineField(minor ? QStringLiteral("str_MinorUnit") : QStringLiteral("str_MatUnit")));
      set(44, unit > 0 ? OrvaCltApp()->GetUnitName(unit) : QString());
      break;
    }
    case 45:
      set(45, keyOf(LineField(QStringLiteral("str_ServicerKey"))) >= 1 ? u("انجام دهنده خدمات: ") : QString());
      break;
    case 46:
    case 47:
      group({{46, "str_ServicerCode"}, {47, "str_ServicerName"}}, "str_ServicerKey", kSdmCenterSQL, {46, 47});
      break;
    default: TBaseSalesDescMngr::LoadValue(id);
  }
}

// Builds the statement selecting the rules that fit the current line. In the Op columns for
// payment method and item code, 0 means no condition, 1 "is" and 2 "is not"; for cash kind and
// service, a nonzero Op is itself the number to match.
QString TSTDRDescMngr::BuildRuleQuery(bool firstOnly) {
  auto number = [this](const char* field) { return keyOf(LineField(l1(field))); };
  const int method = number("str_PaymentMethodKey");
  // A nonzero flag gives 1 (non-cash); zero, null or a missing field gives 2 (cash).
  const int cashKind = number("str_PaymentMethodNonCash") != 0 ? 1 : 2;
  const int isService = number("str_MatIsSrv");
  const int combo = number("str_ComboMatCode");

  QString where;
  TOrvaVQParams::AddAndCondition(where, QStringLiteral("(stdr_TransDesc is not null)"));
  // With method 7, a rule passes if its Op is 0, if it is 1 with key 7, or if it is 2 with another
  // key. Without a method, "is" rules cannot match, while "is not" rules do.
  TOrvaVQParams::AddAndCondition(
      where, method > 0 ? QStringLiteral("(stdr_PaymentMethodOp = %1) or ((stdr_PaymentMethodOp = %2) and "
                                         "(stdr_PaymentMethodKey = %3)) or ((stdr_PaymentMethodOp = %4) and "
                                         "(stdr_PaymentMethodKey <> %5))")
                              .arg(0)
                              .arg(1)
                              .arg(method)
                              .arg(2)
                              .arg(method)
                        : QStringLiteral("(stdr_PaymentMethodOp = %1) or (stdr_PaymentMethodOp = %2)").arg(0).arg(2));
  TOrvaVQParams::AddAndCondition(where,
                                 QStringLiteral("(stdr_NonCashOp = %1) or (stdr_NonCashOp = %2)").arg(0).arg(cashKind));
  // While the item's kind is undetermined (0), only rules without a condition on it apply.
  TOrvaVQParams::AddAndCondition(
      where, isService != 0 ? QStringLiteral("(stdr_IsSrvOp = %1) or (stdr_IsSrvOp = %2)").arg(0).arg(isService)
                            : QStringLiteral("stdr_IsSrvOp = %1").arg(0));
  // Both ends of the range are inclusive, and an end of 0 or null leaves it open. For a rule from
  // 100 with no end, code 250 is inside and matches Op 1, while code 50 is outside and matches Op
  // 2.
  if (combo > 0) {
    QString range;
    TOrvaVQParams::AddAndCondition(range, QStringLiteral("(coalesce(stdr_ComboMatStCode, 0) <= %1)").arg(combo));
    TOrvaVQParams::AddAndCondition(
        range, QStringLiteral("(coalesce(stdr_ComboMatEndCode, 0) = 0) or (coalesce(stdr_ComboMatEndCode, 0) >= %1)")
                   .arg(combo));
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("(stdr_ComboMatOp = %1) or ((stdr_ComboMatOp = %2) and %3) or "
                                                         "((stdr_ComboMatOp = %4) and not (%5))")
                                              .arg(0)
                                              .arg(1)
                                              .arg(range)
                                              .arg(2)
                                              .arg(range));
  } else {
    // A line without such a code lies in no range, so Op 2 rules match and Op 1 rules do not.
    TOrvaVQParams::AddAndCondition(where,
                                   QStringLiteral("(stdr_ComboMatOp = %1) or (stdr_ComboMatOp = %2)").arg(0).arg(2));
  }
  // The document's own conditions; an empty one adds nothing.
  TOrvaVQParams::AddAndCondition(where, Provider()->BuildRuleConditions(SalesTransDescRuleKind));
  // The conditions built above use none of the joined tables; the joins serve the document's own
  // conditions on location, representative and agent, which may refer to gl, sric and saic
  // columns. The order by stdr_Code decides which rule wins when only the first is taken.
  return QStringLiteral(
             "stdr_TransDesc from _SalesTransDescRules left outer join _GeoLocs on gl_Key = stdr_GeoLocKey "
             "left outer join _InvCenters sric on sric.ic_Key = stdr_SalesRepKey left outer join "
             "_InvCenters saic on saic.ic_Key = stdr_SalesAgentKey where ") +
         where + QStringLiteral(" order by stdr_Code") + (firstOnly ? QStringLiteral(" limit 1") : QString());
}

// Hands each matching rule's expanded text to `take`, in code order, until `take` returns false.
// Empty texts are passed on unexpanded, so the callers have to deal with them.
void TSTDRDescMngr::ForEachRule(bool firstOnly, const std::function<bool(const QString&)>& take) {
  const QString sql = BuildRuleQuery(firstOnly);
  TOrvaCltApp* app = OrvaCltApp();
  QStringList texts;
  app->OpenReqSQL(sql);
  TOrvaCDS* ds = app->ReqCDS();
  // Closes the shared request dataset even when reading a row raises.
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{ds};
  for (ds->First(); !ds->Eof(); ds->Next())
    texts << ds->Fields()[0]->AsString();
  ds->Close();
  // Expanding may look values up: the rules are read first.
  for (QString t : texts) {
    if (!t.isEmpty())
      Expand(t);
    if (!take(t))
      return;
  }
}

// Only the rule with the lowest code counts, even if its text expands to nothing. No matching rule
// gives an empty text.
QString TSTDRDescMngr::GetLineDesc() {
  QString desc;
  ForEachRule(true, [&](const QString& t) {
    desc = t;
    return false;
  });
  return desc;
}

void TSTDRDescMngr::ApplyLineDesc() {
  TClientDataSet* lines = Provider()->GetMainLinesDataSet();
  TField* f = lines ? lines->FindField(QStringLiteral("tr_Desc")) : nullptr;
  if (!f)
    return;
  // The text is worked out before the line is touched: with no result the line keeps its present
  // description and is not put into edit state.
  const QString desc = GetLineDesc();
  if (desc.isEmpty())
    return;
  // A line already being edited or inserted is used as it is. The change is not posted here, so
  // that remains with the caller.
  if (lines->State() != TDataSetState::dsEdit && lines->State() != TDataSetState::dsInsert)
    lines->Edit();
  f->SetAsString(desc);
}

// Must run when the current line changes, or values loaded for the previous line would go into the
// next description. Header values are kept, which saves looking them up again for every line.
void TSTDRDescMngr::ResetLineValues() {
  for (int i = 0; i < Count(); ++i) {
    TBaseDescValue* v = Items(i);
    // The payment method is the line's here, not the document's.
    if ((v->Id() > 34 && v->Id() < 54) || (v->Id() >= 19 && v->Id() <= 21))
      v->Clear();
  }
}

// Offers every matching rule, not just the first, in code order and without the empty ones.
void TSTDRDescMngr::FillStdDescs(IStdDescList* dlg) {
  ForEachRule(false, [dlg](const QString& t) {
    if (!t.isEmpty())
      dlg->AddDesc(t);
    return true;
  });
}
