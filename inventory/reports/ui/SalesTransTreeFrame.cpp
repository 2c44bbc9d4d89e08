/*
 * Shows the chain of documents around one sales, request, inventory, service or receipt line as a
 * tree, with a panel of details for the selected node. A call gives a line key and a kind; the
 * kind is turned into a node kind, the reader climbs to the earliest line of the chain it can
 * show, then reads downwards, family by family, with one statement per batch of parent keys. Rows
 * of every family pass through one routine that fills a node by common column names, and later
 * statements find their parents through a map of the nodes already made. The frame keeps a list of
 * visited starts for back and forward, and it must record a start there before it builds the tree.
 * Rebuilding frees the nodes, so keys and kinds, not node pointers, are what survives from one
 * tree to the next.
 */
#include "inventory/reports/ui/SalesTransTreeFrame.h"

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/AccHU.h"
#include "client/AccRequestEval.h"
#include "client/RequestEval.h"
#include "client/ui/AccCltApp.h"
#include "controls/OrvaFormatter.h"
#include "controls/ZfdContainers.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/reports/ui/TraceTreeKit_p.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "sales/proformas/ui/SalesArtsDD_DM.h"
#include "sales/proformas/ui/SalesDocsDD_DM.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <memory>
#include <set>

// The click handlers are registered under the same names as the methods, so renaming a method
// means changing its text here too.
VIVUR_DEFINE_CLASS(TSalesTransTreeFrame, TChildFrame, nullptr, [](TClassBuilder<TSalesTransTreeFrame>& b) {
  using F = TSalesTransTreeFrame;
  b.Method("btn_ViewArtClick", &F::btn_ViewArtClick);
  b.Method("btn_JumpClick", &F::btn_JumpClick);
  b.Method("btn_AlternateTreeClick", &F::btn_AlternateTreeClick);
  b.Method("btn_RefreshClick", &F::btn_RefreshClick);
  b.Method("btn_BackClick", &F::btn_BackClick);
  b.Method("btn_ForwardClick", &F::btn_ForwardClick);
})

using namespace SalesTree;

namespace {

QString sttU8(const char* s) { return QString::fromUtf8(s); }

// The software kind of the sales module.
constexpr int SalesSWKind = 3;

// Gives a reference so that the callers need no null check of their own; without an application
// object it raises instead.
TAccCltApp& sttApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sales-view trace tree needs the application object"));
  return *a;
}

// The sales module usable in the login, and its tables in the database.
bool sttSalesUsable() {
  // The table flag is tested before the application object is asked for, so a database without the
  // sales tables answers false and sttApp is not reached. A missing evaluator also counts as not
  // usable.
  if (!TSalesTreeModule::TablesPresent)
    return false;
  TAccRequestEval* e = sttApp().GetAccRequestEval();
  return e && e->GetSWInf(SalesSWKind).IsUsable();
}

// Makes a new dataset with the provider, server and host of the application's request dataset. A
// statement thus has its own text, parameters and rows and leaves the shared dataset's as they
// were. The caller owns the result.
std::unique_ptr<TOrvaCDS> sttQuery() {
  TOrvaCDS* req = sttApp().ReqCDS();
  auto q = std::make_unique<TOrvaCDS>();
  q->ProviderName = req->ProviderName;
  q->AppServer = req->AppServer;
  q->Host = req->Host;
  return q;
}

// The fields of the dataset being read, by the name text asked: a row of
// a family reads some seventy columns, each looked up once a statement.
struct TSttFields {
  // The dataset the remembered fields belong to. It is compared by address alone, which is why
  // sttForgetFields has to run whenever a dataset opens or closes.
  TDataSet* DataSet = nullptr;
  // Keyed by the address of the name, not by its letters, which suits string literals because they
  // stay in place for the whole run. A name built in a temporary buffer must not be passed:
  // another name could later stand at the same address and get the wrong field. Equal literals at
  // two addresses merely cost a second lookup. A column that was not found is kept as null, so its
  // absence is also looked up once.
  QHash<const void*, TField*> ByName;
};
TSttFields& sttFields() {
  static TSttFields f;
  return f;
}
// After a dataset opens or closes: its fields are looked up anew.
void sttForgetFields() { sttFields() = TSttFields(); }

// A column the row's family has; 0, empty or nothing when it has not.
TField* sttField(TDataSet* q, const char* name) {
  // A call for another dataset drops what was remembered, so reading two open datasets in turn
  // gives right answers but loses the saving.
  TSttFields& c = sttFields();
  if (c.DataSet != q) {
    c.DataSet = q;
    c.ByName.clear();
  }
  const auto it = c.ByName.constFind(name);
  if (it != c.ByName.constEnd())
    return it.value();
  TField* f = q->FindField(QString::fromLatin1(name));
  c.ByName.insert(name, f);
  return f;
}
// A missing column and a null both give 0. This lets sttReadRow ask for the columns of every
// family on any row, and it is why the code tests keys with "> 0" to learn whether a link exists.
int sttInt(TDataSet* q, const char* name) {
  TField* f = sttField(q, name);
  return !f || f->IsNull() ? 0 : f->AsInteger();
}
// An empty text stands for a column the family lacks; for a null value the result is what the
// field's AsString returns.
QString sttStr(TDataSet* q, const char* name) {
  TField* f = sttField(q, name);
  return f ? f->AsString() : QString();
}
Currency sttMoney(TDataSet* q, const char* name) {
  TField* f = sttField(q, name);
  return !f || f->IsNull() ? Currency() : f->AsCurrency();
}
TDateTime sttDate(TDataSet* q, const char* name) {
  TField* f = sttField(q, name);
  return !f || f->IsNull() ? TDateTime(0) : f->AsDateTime();
}

// The money columns of the families, under their common names.
const QStringList& sttMoneyColumns() {
  // The twelve names that sttReadRow reads with sttMoney. Run hands this list to every statement,
  // also to families that have just some of the columns. The names are the k_ aliases, not the
  // table columns, so a new money alias has to be added both here and in sttReadRow.
  static const QStringList s = {
      QStringLiteral("k_Amount"),       QStringLiteral("k_MinorAmount"),   QStringLiteral("k_UnitPrice"),
      QStringLiteral("k_Price"),        QStringLiteral("k_Discount"),      QStringLiteral("k_Fare"),
      QStringLiteral("k_Tax"),          QStringLiteral("k_CurrUnitPrice"), QStringLiteral("k_CurrPrice"),
      QStringLiteral("k_CurrDiscount"), QStringLiteral("k_CurrFare"),      QStringLiteral("k_CurrTax")};
  return s;
}

// The family statements; {L} stands for a bound key list, ? for one key.
// Every family names its columns alike (k_...), so one routine reads them.

// Proforma and contract lines (root, adjunct, reference and reflecting
// lines): the extra columns and the condition. The customer, sales kind
// and centre of an adjunct contract are its reference contract's.
QString sttProformaSql(const QString& extra, const QString& condition) {
  // Like the other statement texts here, this one starts at the column list without the word
  // select, and a new text has to keep that form. A line with a reference contract takes customer,
  // sales kind and centre from there first: with 12 on the reference and 30 on the line's own
  // document, coalesce gives 12; without a reference it gives 30. The extra text follows the last
  // column directly, so it must begin with a comma. The condition ends the statement and may
  // therefore carry its own order by.
  return QStringLiteral(
             "prtr_Key as k_Key, pDet.pr_Key as k_Doc, pDet.pr_Num as k_Num, pDet.pr_Series as k_Series, pDet.pr_Date "
             "as k_Date, custic.ic_Key as k_Cust, custic.ic_Code as k_CustCode, custic.ic_Name as k_CustName, "
             "prtr_MatKey as k_Mat, mat_Code, mat_Name, prtr_Amount as k_Amount, mat_Unit, mut.ut_Name as k_UnitName, "
             "mut.ut_FracCount as k_UnitFrac, prtr_MinorAmount as k_MinorAmount, prtr_MinorUnit as k_MinorUnit, "
             "minut.ut_Name as k_MinorName, minut.ut_FracCount as k_MinorFrac, prtr_Desc as k_Desc, pDet.pr_DocKind as "
             "k_PrDocKind, prtr_TransKind as k_PrTransKind, pRef.pr_Key as k_RefKey, pRef.pr_Num as k_RefNum, "
             "pRef.pr_Series as k_RefSeries, pRef.pr_Date as k_RefDate, prtr_UseMinorUnit as k_UseMinor, sk_Key as "
             "k_SK, sk_Code as k_SKCode, sk_Name as k_SKName, sc_Key as k_SC, sc_Code as k_SCCode, sc_Name as "
             "k_SCName, prtr_AuxTransKind as k_AuxKind, prtr_PriceKind as k_PriceKind, prtr_Curr as k_Curr, "
             "cu_FracCount as k_CurrFrac, prtr_UnitPrice as k_UnitPrice, prtr_Price as k_Price, prtr_DirectDiscount "
             "as k_Discount, prtr_DirectFare as k_Fare, prtr_DirectTax as k_Tax, prtr_CurrUnitPrice as "
             "k_CurrUnitPrice, prtr_CurrPrice as k_CurrPrice, prtr_CurrDirectDiscount as k_CurrDiscount, "
             "prtr_CurrDirectFare as k_CurrFare, prtr_CurrDirectTax as k_CurrTax%1 from _ProformaTranses inner join "
             "_Proformas pDet on prtr_ProformaKey = pDet.pr_Key left outer join _Proformas pRef on "
             "pDet.pr_AdjProformaKey = pRef.pr_Key inner join _Mats on prtr_MatKey = mat_Key inner join _Units mut on "
             "mat_Unit = mut.ut_Num left outer join _Units minut on prtr_MinorUnit = minut.ut_Num left outer join "
             "_InvCenters custic on custic.ic_Key = coalesce(pRef.pr_CustKey, pDet.pr_CustKey) left outer join "
             "_SalesKinds on sk_Key = coalesce(pRef.pr_SalesKindKey, pDet.pr_SalesKindKey) left outer join "
             "_SalesCenters on sc_Key = coalesce(pRef.pr_SalesCenterKey, pDet.pr_SalesCenterKey) left outer join "
             "_CurrUnits on cu_Num = prtr_Curr where %2")
      .arg(extra, condition);
}

QString sttRequestSql(const QString& condition) {
  // Stock, centre, batch and minor unit are outer joins, so a line that lacks them still comes,
  // with zeros and empty names. The goods, main unit, document and document kind are inner joins
  // and are required. The order by is fixed after the condition, so the condition must not bring
  // one.
  return QStringLiteral(
             "iptr_Key as k_Key, ipart_Key as k_Doc, ipart_Num as k_Num, ipart_Series as k_Series, ipart_Date as "
             "k_Date, iptr_MatKey as k_Mat, mat_Code, mat_Name, iptr_Amount as k_Amount, mat_Unit, mut.ut_Name as "
             "k_UnitName, mut.ut_FracCount as k_UnitFrac, iptr_MinorAmount as k_MinorAmount, iptr_MinorUnit as "
             "k_MinorUnit, minut.ut_Name as k_MinorName, minut.ut_FracCount as k_MinorFrac, iptr_Desc as k_Desc, "
             "ipart_InvPreArtKindKey as k_KindKey, ipak_Name as k_KindName, iptr_TransKind as k_TransKind, "
             "iptr_StockKey as k_Stock, st_Code, st_Name, iptr_InvCenterKey as k_IC, ic_Code, ic_Name, "
             "iptr_InvBatchKey as k_Batch, ib_Code, ib_Name from _InvPreTranses inner join _InvPreArts on "
             "iptr_InvPreArtKey = ipart_Key inner join _Mats on iptr_MatKey = mat_Key inner join _Units mut on "
             "mat_Unit = mut.ut_Num left outer join _Units minut on iptr_MinorUnit = minut.ut_Num left outer join "
             "_Stocks on iptr_StockKey = st_Key left outer join _InvCenters on ic_Key = iptr_InvCenterKey left outer "
             "join _InvBatches on iptr_InvBatchKey = ib_Key inner join _InvPreArtKinds on ipart_InvPreArtKindKey = "
             "ipak_Key where %1 order by ipart_Date, ipart_Series, ipart_Num, iptr_Order")
      .arg(condition);
}

// The inventory family with the parent column and the clause.
QString sttInvSql(const QString& parent, const QString& clause) {
  // The parent text is any column or alias valid in the joined tables; it comes back as k_Parent
  // and tells the reader which node the row goes under. The clause stands right after the joins,
  // so it brings its own "where" and may put further joins before it. The fixed order by follows
  // it.
  return QStringLiteral(
             "itr_Key as k_Key, iart_Key as k_Doc, iart_Num as k_Num, iart_Series as k_Series, art_Date as k_Date, "
             "itr_MatKey as k_Mat, mat_Code, mat_Name, itr_Amount as k_Amount, mat_Unit, mut.ut_Name as k_UnitName, "
             "mut.ut_FracCount as k_UnitFrac, itr_MinorAmount as k_MinorAmount, itr_MinorUnit as k_MinorUnit, "
             "minut.ut_Name as k_MinorName, minut.ut_FracCount as k_MinorFrac, tr_Desc as k_Desc, iak_Class, "
             "iart_InvArtKindKey as k_KindKey, iak_Name as k_KindName, itr_TransKind as k_TransKind, itr_StockKey as "
             "k_Stock, st_Code, st_Name, itr_InvCenterKey as k_IC, ic_Code, ic_Name, itr_InvBatchKey as k_Batch, "
             "ib_Code, ib_Name, itr_TransKey as k_TransKey, art_Num, art_NumInDept, %1 as k_Parent from _InvTranses "
             "inner join _Transes on itr_TransKey = tr_Key inner join _Mats on itr_MatKey = mat_Key inner join _Units "
             "mut on mat_Unit = mut.ut_Num left outer join _Units minut on itr_MinorUnit = minut.ut_Num left outer "
             "join _Stocks on itr_StockKey = st_Key left outer join _InvCenters on ic_Key = itr_InvCenterKey left "
             "outer join _InvBatches on itr_InvBatchKey = ib_Key inner join _Arts on itr_ArtKey = art_Key inner join "
             "_InvArts on itr_ArtKey = iart_ArtKey inner join _InvArtKinds on iart_InvArtKindKey = iak_Key %2 order "
             "by itr_Date, iart_Series, iart_Num, itr_Order")
      .arg(parent, clause);
}

QString sttReceiptSql(const QString& condition) {
  // The outer join to the inventory lines tells whether the receipt has been taken into the
  // inventory: itr_Key is null when it has not. If several inventory lines name one receipt, the
  // receipt comes once for each of them, and readReceipts drops the repeats.
  return QStringLiteral(
             "iqtr_Key as k_Key, iqart_Key as k_Doc, iqart_Num as k_Num, iqart_Series as k_Series, iqart_Date as "
             "k_Date, iqtr_MatKey as k_Mat, mat_Code, mat_Name, iqtr_Amount as k_Amount, mat_Unit, mut.ut_Name as "
             "k_UnitName, mut.ut_FracCount as k_UnitFrac, iqtr_MinorAmount as k_MinorAmount, iqtr_MinorUnit as "
             "k_MinorUnit, minut.ut_Name as k_MinorName, minut.ut_FracCount as k_MinorFrac, iqtr_Desc as k_Desc, "
             "iqtr_TransKind as k_TransKind, iqtr_StockKey as k_Stock, st_Code, st_Name, iqtr_InvCenterKey as k_IC, "
             "ic_Code, ic_Name, iqtr_InvBatchKey as k_Batch, ib_Code, ib_Name, iqtr_MovedToNFY, iqtr_Returned, "
             "iqtr_State, itr_Key, iqtr_InvPreTransKey from _InvQrtTranses inner join _InvQrtArts on "
             "iqtr_InvQrtArtKey = iqart_Key inner join _Mats on iqtr_MatKey = mat_Key inner join _Units mut on "
             "mat_Unit = mut.ut_Num left outer join _Units minut on iqtr_MinorUnit = minut.ut_Num left outer join "
             "_Stocks on iqtr_StockKey = st_Key left outer join _InvCenters on ic_Key = iqtr_InvCenterKey left outer "
             "join _InvBatches on iqtr_InvBatchKey = ib_Key left outer join _InvTranses on itr_InvQrtTransKey = "
             "iqtr_Key where %1 order by iqart_Date, iqart_Series, iqart_Num, iqtr_Order")
      .arg(condition);
}

QString sttSrvRequestSql(const QString& condition) {
  // Customer and servicer come from the same table under the aliases cuic and sric. Both are outer
  // joins, so a request without one of them keeps its row.
  return QStringLiteral(
             "srptr_Key as k_Key, srpart_Key as k_Doc, srpart_Num as k_Num, srpart_Series as k_Series, srpart_Date as "
             "k_Date, srptr_CustKey as k_Cust, cuic.ic_Code as k_CustCode, cuic.ic_Name as k_CustName, srptr_MatKey "
             "as k_Mat, mat_Code, mat_Name, srptr_Amount as k_Amount, mat_Unit, mut.ut_Name as k_UnitName, "
             "mut.ut_FracCount as k_UnitFrac, srptr_MinorAmount as k_MinorAmount, srptr_MinorUnit as k_MinorUnit, "
             "minut.ut_Name as k_MinorName, minut.ut_FracCount as k_MinorFrac, srptr_Desc as k_Desc, srptr_TransKind "
             "as k_SrvKind, srptr_ServicerKey as k_Srv, sric.ic_Code as k_SrvCode, sric.ic_Name as k_SrvName from "
             "_SrvPreTranses inner join _SrvPreArts on srptr_SrvPreArtKey = srpart_Key inner join _Mats on "
             "srptr_MatKey = mat_Key inner join _Units mut on mat_Unit = mut.ut_Num left outer join _Units minut on "
             "srptr_MinorUnit = minut.ut_Num left outer join _InvCenters cuic on cuic.ic_Key = srptr_CustKey left "
             "outer join _InvCenters sric on sric.ic_Key = srptr_ServicerKey where %1 order by srpart_Date, "
             "srpart_Series, srpart_Num, srptr_Order")
      .arg(condition);
}

QString sttSrvLineSql(const QString& parent, const QString& clause) {
  // Built like the inventory text: the parent column is named by the caller, and the clause brings
  // its own "where" with any joins before it. The request table is not joined here, so a caller
  // that needs its columns has to add that join in the clause.
  return QStringLiteral(
             "srtr_Key as k_Key, srart_Key as k_Doc, srart_Num as k_Num, srart_Series as k_Series, srart_Date as "
             "k_Date, srtr_CustKey as k_Cust, cuic.ic_Code as k_CustCode, cuic.ic_Name as k_CustName, srtr_MatKey as "
             "k_Mat, mat_Code, mat_Name, srtr_Amount as k_Amount, mat_Unit, mut.ut_Name as k_UnitName, "
             "mut.ut_FracCount as k_UnitFrac, srtr_MinorAmount as k_MinorAmount, srtr_MinorUnit as k_MinorUnit, "
             "minut.ut_Name as k_MinorName, minut.ut_FracCount as k_MinorFrac, srtr_Desc as k_Desc, srtr_TransKind as "
             "k_SrvKind, srtr_ServicerKey as k_Srv, sric.ic_Code as k_SrvCode, sric.ic_Name as k_SrvName, %1 as "
             "k_Parent from _SrvTranses inner join _SrvArts on srtr_SrvArtKey = srart_Key inner join _Mats on "
             "srtr_MatKey = mat_Key inner join _Units mut on mat_Unit = mut.ut_Num left outer join _Units minut on "
             "srtr_MinorUnit = minut.ut_Num left outer join _InvCenters cuic on cuic.ic_Key = srtr_CustKey left outer "
             "join _InvCenters sric on sric.ic_Key = srtr_ServicerKey %2 order by srart_Date, srart_Series, "
             "srart_Num, srtr_Order")
      .arg(parent, clause);
}

// The sales lines made from the listed lines: keyColumn names the line
// they were made from.
QString sttSalesMainSql(const QString& keyColumn) {
  // The key column is put in twice, as k_Parent and in the condition, so each row names the
  // inventory or service line it was made from. There are no goods, amount or unit columns in this
  // family; the reader copies them from the parent node after the row is read.
  return QStringLiteral(
             "str_Key as k_Key, sart_Key as k_Doc, sart_Num as k_Num, sart_Series as k_Series, art_Date as k_Date, "
             "sart_CustKey as k_Cust, custic.ic_Code as k_CustCode, custic.ic_Name as k_CustName, str_Desc as k_Desc, "
             "sart_DocKind as k_SalesDocKind, str_UseMinorUnit as k_UseMinor, sart_SalesKindKey as k_SK, sk_Code as "
             "k_SKCode, sk_Name as k_SKName, sart_SalesCenterKey as k_SC, sc_Code as k_SCCode, sc_Name as k_SCName, "
             "str_PriceKind as k_PriceKind, str_Curr as k_Curr, cu_FracCount as k_CurrFrac, str_UnitPrice as "
             "k_UnitPrice, str_Price as k_Price, str_DirectDiscount as k_Discount, str_DirectFare as k_Fare, "
             "str_DirectTax as k_Tax, str_CurrUnitPrice as k_CurrUnitPrice, str_CurrPrice as k_CurrPrice, "
             "str_CurrDirectDiscount as k_CurrDiscount, str_CurrDirectFare as k_CurrFare, str_CurrDirectTax as "
             "k_CurrTax, str_TransKey as k_TransKey, art_Num, art_NumInDept, %1 as k_Parent from _SalesTranses inner "
             "join _Arts on str_ArtKey = art_Key inner join _SalesArts on str_ArtKey = sart_ArtKey inner join "
             "_InvCenters custic on custic.ic_Key = sart_CustKey inner join _SalesKinds on sk_Key = sart_SalesKindKey "
             "inner join _SalesCenters on sc_Key = sart_SalesCenterKey left outer join _CurrUnits on cu_Num = "
             "str_Curr where %1 in ({L}) order by art_Date, sart_Series, sart_Num, str_Order")
      .arg(keyColumn);
}

QString sttSalesAuxSql(const QString& keyColumn) {
  // Side lines have no price, currency or voucher line columns here, so those members of the node
  // become zero. That is why viewOf opens the document with the line's own key for this kind and
  // with the voucher line key for the main kind.
  return QStringLiteral(
             "satr_Key as k_Key, sart_Key as k_Doc, sart_Num as k_Num, sart_Series as k_Series, art_Date as k_Date, "
             "sart_CustKey as k_Cust, custic.ic_Code as k_CustCode, custic.ic_Name as k_CustName, satr_Desc as "
             "k_Desc, sart_DocKind as k_SalesDocKind, satr_UseMinorUnit as k_UseMinor, sart_SalesKindKey as k_SK, "
             "sk_Code as k_SKCode, sk_Name as k_SKName, sart_SalesCenterKey as k_SC, sc_Code as k_SCCode, sc_Name as "
             "k_SCName, satr_TransKind as k_AuxKind, art_Num, art_NumInDept, %1 as k_Parent from _SalesAuxTranses "
             "inner join _SalesArts on satr_SalesArtKey = sart_Key inner join _Arts on sart_ArtKey = art_Key inner "
             "join _InvCenters custic on custic.ic_Key = sart_CustKey inner join _SalesKinds on sk_Key = "
             "sart_SalesKindKey inner join _SalesCenters on sc_Key = sart_SalesCenterKey where %1 in ({L}) order by "
             "art_Date, sart_Series, sart_Num, satr_Order")
      .arg(keyColumn);
}

// Fills a node of the kind from the current row of its family.
void sttReadRow(SalesTree::TTransNode* n, TOrvaCDS* q, int kind) {
  // The kind comes from the caller, because one table serves several kinds: an inventory row can
  // be a line, an adjustment, a return or a reference. Columns the family lacks turn into zeros
  // and empty texts. The adjustment sums are not touched here; the reader adds them up from the
  // child rows.
  n->NodeKind = kind;
  n->Key = sttInt(q, "k_Key");
  n->DocKey = sttInt(q, "k_Doc");
  n->DocNum = sttInt(q, "k_Num");
  n->DocSeries = sttInt(q, "k_Series");
  n->DocDate = sttDate(q, "k_Date");
  n->MatKey = sttInt(q, "k_Mat");
  n->MatCode = sttStr(q, "mat_Code");
  n->MatName = sttStr(q, "mat_Name");
  n->Amount = sttMoney(q, "k_Amount");
  n->Unit = sttInt(q, "mat_Unit");
  n->UnitName = sttStr(q, "k_UnitName");
  n->UnitFracCount = sttInt(q, "k_UnitFrac");
  n->MinorAmount = sttMoney(q, "k_MinorAmount");
  n->MinorUnit = sttInt(q, "k_MinorUnit");
  n->MinorUnitName = sttStr(q, "k_MinorName");
  n->MinorFracCount = sttInt(q, "k_MinorFrac");
  n->Desc = sttStr(q, "k_Desc");
  n->TransKind = sttInt(q, "k_TransKind");
  n->StockKey = sttInt(q, "k_Stock");
  n->StockCode = sttInt(q, "st_Code");
  n->StockName = sttStr(q, "st_Name");
  n->ICKey = sttInt(q, "k_IC");
  n->ICCode = sttStr(q, "ic_Code");
  n->ICName = sttStr(q, "ic_Name");
  n->BatchKey = sttInt(q, "k_Batch");
  n->BatchCode = sttInt(q, "ib_Code");
  n->BatchName = sttStr(q, "ib_Name");
  n->KindKey = sttInt(q, "k_KindKey");
  n->KindName = sttStr(q, "k_KindName");
  n->ArtClass = sttInt(q, "iak_Class");
  n->TransKey = sttInt(q, "k_TransKey");
  n->ArtNum = sttInt(q, "art_Num");
  n->ArtNumInDept = sttInt(q, "art_NumInDept");
  n->CustKey = sttInt(q, "k_Cust");
  n->CustCode = sttStr(q, "k_CustCode");
  n->CustName = sttStr(q, "k_CustName");
  n->ServiceKind = sttInt(q, "k_SrvKind");
  n->ServicerKey = sttInt(q, "k_Srv");
  n->ServicerCode = sttStr(q, "k_SrvCode");
  n->ServicerName = sttStr(q, "k_SrvName");
  n->ProformaDocKind = sttInt(q, "k_PrDocKind");
  n->ProformaTransKind = sttInt(q, "k_PrTransKind");
  n->RefContractKey = sttInt(q, "k_RefKey");
  n->RefContractNum = sttInt(q, "k_RefNum");
  n->RefContractSeries = sttInt(q, "k_RefSeries");
  n->RefContractDate = sttDate(q, "k_RefDate");
  n->UseMinorUnit = sttInt(q, "k_UseMinor") != 0;
  n->SalesKindKey = sttInt(q, "k_SK");
  n->SalesKindCode = sttInt(q, "k_SKCode");
  n->SalesKindName = sttStr(q, "k_SKName");
  n->SalesCenterKey = sttInt(q, "k_SC");
  n->SalesCenterCode = sttInt(q, "k_SCCode");
  n->SalesCenterName = sttStr(q, "k_SCName");
  n->AuxTransKind = sttInt(q, "k_AuxKind");
  n->SalesDocKind = sttInt(q, "k_SalesDocKind");
  n->PriceKind = sttInt(q, "k_PriceKind");
  n->Curr = sttInt(q, "k_Curr");
  n->CurrFracCount = sttInt(q, "k_CurrFrac");
  n->UnitPrice = sttMoney(q, "k_UnitPrice");
  n->Price = sttMoney(q, "k_Price");
  n->DirectDiscount = sttMoney(q, "k_Discount");
  n->DirectFare = sttMoney(q, "k_Fare");
  n->DirectTax = sttMoney(q, "k_Tax");
  n->CurrUnitPrice = sttMoney(q, "k_CurrUnitPrice");
  n->CurrPrice = sttMoney(q, "k_CurrPrice");
  n->CurrDirectDiscount = sttMoney(q, "k_CurrDiscount");
  n->CurrDirectFare = sttMoney(q, "k_CurrFare");
  n->CurrDirectTax = sttMoney(q, "k_CurrTax");
}

QString sttLineCaption(const QString& what, const QString& kind) { return FormatV(sttU8("%s: رخداد %s"), what, kind); }
QString sttLineCaption(const char* what, const QString& kind) { return sttLineCaption(sttU8(what), kind); }

// The three reference kinds share the caption of a return's origin; an inventory line, an
// adjustment and a return all read as inventory events. The name after the colon comes from the
// transaction kind.
QString sttInvCaption(int kind, int transKind) {
  const char* what =
      kind == nkRequestRetRef || kind == nkInvRetRef || kind == nkReceiptRetRef ? "مرجع برگشت كالا" : "انبار";
  return sttLineCaption(what, InvArtKindName(transKind, true));
}

// A service return has a fixed caption without the line kind. The other service kinds get a
// heading by node kind, followed by the name of the line kind.
QString sttSrvCaption(int kind, int srvKind) {
  if (kind == nkSrvReturn)
    return sttU8("برگشت فروش خدمات");
  const char* what = kind == nkSrvRequest                                ? "درخواست خدمات"
                     : kind == nkSrvRequestRetRef || kind == nkSrvRetRef ? "مرجع برگشت خدمات"
                                                                         : "تحويل خدمات";
  return sttLineCaption(what, ServiceArtKindName(srvKind));
}

// "document kind: سطر line kind" of a proforma or contract line.
QString sttProformaCaption(const SalesTree::TTransNode* n, int kind) {
  // Reads the node's own document and line kinds, so the node must have been filled first. This is
  // why the callers add the row with an empty caption and set the text afterwards. A reference
  // proforma shows a fixed heading instead of its document kind.
  const QString line = TSalesDocsDD_DM::GetTransKindCaption(n->ProformaTransKind);
  if (kind == nkRefProforma)
    return FormatV(sttU8("%s: سطر %s"), sttU8("پيشفاكتور مرجع"), line);
  const QString doc = TSalesDocsDD_DM::GetDocKindCaption(n->ProformaDocKind);
  if (kind == nkReflection)
    return FormatV(sttU8("منعكس شده در %s: سطر %s"), doc, line);
  return FormatV(sttU8("%s: سطر %s"), doc, line);
}

bool sttIsInvKind(int k) {
  // These are the node kinds whose key is a key of _InvTranses. They share the statement, the
  // document view and the button for the inventory tree, so a new kind read from that table
  // belongs in this list.
  return k == nkInvLine || k == nkRequestRetRef || k == nkInvAdjustment || k == nkInvReturn || k == nkInvRetRef ||
         k == nkReceiptRetRef;
}

// The line a jump from the node opens the tree of: the proforma line of a
// reference or reflection, the inventory or service line of a reference
// or return; -1 for the other kinds.
int sttJumpKind(int k) {
  switch (k) {
    case nkRefProforma:
    case nkReflection: return SalesTree::nkRoot;
    case nkRequestRetRef:
    case nkInvReturn:
    case nkInvRetRef:
    case nkReceiptRetRef: return nkInvLine;
    case nkSrvRequestRetRef:
    case nkSrvReturn:
    case nkSrvRetRef: return nkSrvLine;
    default: return -1;
  }
}

}  // namespace

// ---- the node ----

QString SalesTree::TTransNode::GroupCaption(int nodeKind) {
  // A kind that is not a group gets an empty caption.
  switch (nodeKind) {
    case nkRootAdjustments:
    case nkLineAdjustments: return sttU8("تعديلات");
    case nkLineReturns:
    case nkSrvReturns: return sttU8("برگشتها");
    case nkApprovedReceipts: return sttU8("رسيدهاي موقت تاييد شده");
    case nkOtherReceipts: return sttU8("ساير رسيدهاي موقت");
    default: return QString();
  }
}

QString SalesTree::TTransNode::GetSQL(int nodeKind, const QString& parent, const QString& clause) {
  // The two texts mean different things by family. For proforma lines the parent is an extra
  // column, put in after a comma; for inventory and service lines it is the k_Parent column; for
  // sales lines it is the key column and the clause is ignored. Requests and receipts ignore the
  // parent. The clause is a bare condition for proformas, requests and receipts, but must start
  // with "where" or a join for inventory and service lines.
  switch (nodeKind) {
    case nkRoot:
    case nkAdjunct:
    case nkRefProforma:
    case nkReflection: return sttProformaSql(parent.isEmpty() ? QString() : QStringLiteral(", ") + parent, clause);
    case nkGoodsRequest: return sttRequestSql(clause);
    case nkSrvRequest: return sttSrvRequestSql(clause);
    case nkSrvLine:
    case nkSrvRequestRetRef:
    case nkSrvReturn:
    case nkSrvRetRef: return sttSrvLineSql(parent, clause);
    case nkSalesMain: return sttSalesMainSql(parent);
    case nkSalesAux: return sttSalesAuxSql(parent);
    case nkReceipt: return sttReceiptSql(clause);
    default: return sttIsInvKind(nodeKind) ? sttInvSql(parent, clause) : QString();
  }
}

void SalesTree::TTransNode::CopyGoodsFrom(const SalesTree::TTransNode* from) {
  // Without a source node the goods stay as they are. The adjustment sums are not copied with the
  // amounts.
  if (!from)
    return;
  MatKey = from->MatKey;
  MatCode = from->MatCode;
  MatName = from->MatName;
  Amount = from->Amount;
  Unit = from->Unit;
  UnitName = from->UnitName;
  UnitFracCount = from->UnitFracCount;
  MinorAmount = from->MinorAmount;
  MinorUnit = from->MinorUnit;
  MinorUnitName = from->MinorUnitName;
  MinorFracCount = from->MinorFracCount;
}

// ---- the reader ----

SalesTree::TTreeReader::TTreeReader(TSalesTransTreeFrame* frame, int key, int nodeKind)
    : frame_(frame), key_(key), kind_(nodeKind), sales_(!frame->SalesAbsent) {}

void SalesTree::TTreeReader::DoRead(TSalesTransTreeFrame* frame, int key, int nodeKind) {
  // The start's place in its chain: the first of the chain's proforma or
  // contract line, goods or service request, inventory or service line
  // that it has.
  QString text;
  // Each text returns the five chain keys prtr, iptr, srptr, itr and srtr under the same names.
  // Links that this kind of line does not follow come as typed nulls, which sttInt reads as 0.
  switch (nodeKind) {
    // A proforma or contract line already is the top of its chain, so it needs no lookup.
    case nkRoot: break;
    case nkGoodsRequest:
      text = QStringLiteral(
          "prtr_Key, iptr_Key, cast(null as integer) as srptr_Key, cast(null as integer) as itr_Key, cast(null as "
          "integer) as srtr_Key from _InvPreTranses left outer join _ProformaTranses on prtr_Key = "
          "iptr_ProformaTransKey where iptr_Key = ?");
      break;
    case nkSrvRequest:
      text = QStringLiteral(
          "prtr_Key, cast(null as integer) as iptr_Key, srptr_Key, cast(null as integer) as itr_Key, cast(null as "
          "integer) as srtr_Key from _SrvPreTranses left outer join _ProformaTranses on prtr_Key = "
          "srptr_ProformaTransKey where srptr_Key = ?");
      break;
    case nkAdjunct:
      // An adjunct line has no tree of its own: the result is the key of the contract line it
      // adjusts. The inner join makes an adjunct without such a line count as not found.
      text = QStringLiteral(
          "mpt.prtr_Key as prtr_Key, cast(null as integer) as iptr_Key, cast(null as integer) as srptr_Key, "
          "cast(null as integer) as itr_Key, cast(null as integer) as srtr_Key from _ProformaTranses dpt inner join "
          "_ProformaTranses mpt on mpt.prtr_Key = dpt.prtr_AdjTransKey where dpt.prtr_Key = ?");
      break;
    case nkInvLine:
      text = QStringLiteral(
          "prtr_Key, iptr_Key, cast(null as integer) as srptr_Key, itr_Key, cast(null as integer) as srtr_Key from "
          "_InvTranses left outer join _InvPreTranses on itr_InvPreTransKey = iptr_Key left outer join "
          "_ProformaTranses on prtr_Key = iptr_ProformaTransKey where itr_Key = ?");
      break;
    case nkSrvLine:
      text = QStringLiteral(
          "prtr_Key, cast(null as integer) as iptr_Key, srptr_Key, cast(null as integer) as itr_Key, srtr_Key from "
          "_SrvTranses left outer join _SrvPreTranses on srtr_SrvPreTransKey = srptr_Key left outer join "
          "_ProformaTranses on prtr_Key = srptr_ProformaTransKey where srtr_Key = ?");
      break;
    case nkSalesMain:
      // A sales line was made from an inventory line or from a service line. Both paths are
      // followed back to their requests, and coalesce takes the proforma link of whichever request
      // has one.
      text = QStringLiteral(
          "prtr_Key, iptr_Key, srptr_Key, itr_Key, srtr_Key from _SalesTranses left outer join _InvTranses on "
          "itr_Key = str_InvTransKey left outer join _InvPreTranses on itr_InvPreTransKey = iptr_Key left outer join "
          "_SrvTranses on srtr_Key = str_SrvTransKey left outer join _SrvPreTranses on srtr_SrvPreTransKey = "
          "srptr_Key left outer join _ProformaTranses on prtr_Key = coalesce(iptr_ProformaTransKey, "
          "srptr_ProformaTransKey) where str_Key = ?");
      break;
    case nkSalesAux:
      text = QStringLiteral(
          "prtr_Key, iptr_Key, srptr_Key, itr_Key, srtr_Key from _SalesAuxTranses left outer join _InvTranses on "
          "itr_Key = satr_InvTransKey left outer join _InvPreTranses on itr_InvPreTransKey = iptr_Key left outer "
          "join _SrvTranses on srtr_Key = satr_SrvTransKey left outer join _SrvPreTranses on srtr_SrvPreTransKey = "
          "srptr_Key left outer join _ProformaTranses on prtr_Key = coalesce(iptr_ProformaTransKey, "
          "srptr_ProformaTransKey) where satr_Key = ?");
      break;
    case nkInvAdjustment:
      // The chain is that of the adjusted line: dit is the adjustment asked for, mit the line it
      // refers to. The tree therefore starts at or above mit, and the adjustment appears inside it
      // under that line.
      text = QStringLiteral(
          "prtr_Key, iptr_Key, cast(null as integer) as srptr_Key, mit.itr_Key as itr_Key, cast(null as integer) as "
          "srtr_Key from _InvTranses dit inner join _InvTranses mit on mit.itr_Key = dit.itr_DiffRefKey left outer "
          "join _InvPreTranses on mit.itr_InvPreTransKey = iptr_Key left outer join _ProformaTranses on prtr_Key = "
          "iptr_ProformaTransKey where dit.itr_Key = ?");
      break;
    case nkReceipt:
      // The receipt reaches its request by its own link, while the inventory line is found by the
      // line's link back to the receipt. Both can be missing, the one case where a lookup may end
      // without a place.
      text = QStringLiteral(
          "prtr_Key, iptr_Key, cast(null as integer) as srptr_Key, itr_Key, cast(null as integer) as srtr_Key from "
          "_InvQrtTranses left outer join _InvTranses on itr_InvQrtTransKey = iqtr_Key left outer join "
          "_InvPreTranses on iqtr_InvPreTransKey = iptr_Key left outer join _ProformaTranses on prtr_Key = "
          "iptr_ProformaTransKey where iqtr_Key = ?");
      break;
    // Group, reference and return kinds have no start of their own; the method returns without
    // adding a node.
    default: return;
  }
  const bool sales = !frame->SalesAbsent;
  int startKey = key, startKind = nodeKind;
  if (nodeKind != nkRoot) {
    auto q = sttQuery();
    q->CommandText = text;
    q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = key;
    q->Open();
    sttForgetFields();
    if (q->IsEmpty())
      throw Exception(sttU8(SSalesTransNotFound));
    const struct {
      const char* column;
      int kind;
    } order[] = {{"prtr_Key", nkRoot},
                 {"iptr_Key", nkGoodsRequest},
                 {"srptr_Key", nkSrvRequest},
                 {"itr_Key", nkInvLine},
                 {"srtr_Key", nkSrvLine}};
    bool placed = false;
    for (const auto& o : order) {
      if (o.kind == nkRoot && !sales)
        continue;
      if (const int k = sttInt(q.get(), o.column); k > 0) {
        startKey = k;
        startKind = o.kind;
        placed = true;
        break;
      }
    }
    q->Close();
    // A receipt that has neither request nor inventory line keeps its own key and kind as the
    // start. For the other kinds an empty chain is an error.
    if (!placed && nodeKind != nkReceipt)
      throw Exception(QString::fromLatin1(SCnvKeyNodeKindFailed));
  }
  // Without the sales module the proforma and service kinds cannot be the top. The test is made on
  // the start that was found, not on the kind asked for, so a sales line whose chain leads to a
  // goods request passes it.
  if (!sales && startKind != nkGoodsRequest && startKind != nkReceipt && startKind != nkInvLine)
    throw Exception(sttU8(SSalesModuleOnly));
  SalesTree::TTreeReader reader(frame, startKey, startKind);
  reader.ReadTree();
}

void SalesTree::TTreeReader::Run(const QString& text, const std::vector<int>& params, const TRow& row) {
  // Runs one statement and calls the function once for each row. The row function must take what
  // it needs during the call, since the dataset is closed right after the loop.
  auto q = sttQuery();
  q->CommandText = text;
  q->AmountColumns = sttMoneyColumns();
  // The values are bound as P1, P2 and so on, in the order of the question marks in the text, so
  // the list must have as many entries as the text has marks.
  int n = 0;
  for (int p : params)
    q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P%1").arg(++n)).Value = p;
  q->Open();
  sttForgetFields();
  // Declared after the dataset, so it runs before the dataset is destroyed, also when a row
  // function raises. Clearing the field cache here keeps no pointers into the closed dataset.
  Finally close{[&q] {
    q->Close();
    sttForgetFields();
  }};
  for (q->First(); !q->Eof(); q->Next())
    row(q.get());
}

void SalesTree::TTreeReader::RunBatched(const QString& text, const std::vector<int>& keys, const TRow& row) {
  // A batch holds whole parents: the rows of one parent come in one
  // statement, in its order.
  for (size_t from = 0; from < keys.size(); from += KeyBatchSize) {
    // An empty key list runs no statement at all. With a batch size of 100, 250 keys would make
    // three statements: keys 0 to 99, 100 to 199 and 200 to 249. The statement's order by holds
    // inside a batch; the children of one parent stay in order because their parent's key is in
    // one batch.
    const size_t to = std::min(keys.size(), from + size_t(KeyBatchSize));
    const std::vector<int> batch(keys.begin() + long(from), keys.begin() + long(to));
    QStringList marks;
    for (size_t i = 0; i < batch.size(); ++i)
      marks << QStringLiteral("?");
    QString t = text;
    // Three keys turn {L} into "?, ?, ?". The keys are bound once, so a text may contain {L} in
    // one place only.
    t.replace(QStringLiteral("{L}"), marks.join(QStringLiteral(", ")));
    Run(t, batch, row);
  }
}

SalesTree::TTransNode* SalesTree::TTreeReader::add(SalesTree::TTransNode* parent, int kind, const QString& caption) {
  // A null parent puts the node into the view's own list instead of under the root being built.
  // The nodes are made by the view's node class event, so the cast fails if that event was not set
  // before reading.
  TTreeNodes* items = frame_->trv_Main->Items();
  TTreeNode* n = parent ? items->AddChild(parent, caption) : items->Add(nullptr, caption);
  auto* node = dynamic_cast<SalesTree::TTransNode*>(n);
  if (!node)
    throw Exception(QStringLiteral("Sys Error: the sales-view tree makes nodes of its own class"));
  node->NodeKind = kind;
  return node;
}

SalesTree::TTransNode* SalesTree::TTreeReader::addRow(SalesTree::TTransNode* parent, int kind, const QString& caption,
                                                      TOrvaCDS* q) {
  // Adds, fills and records in one step. The node is recorded after its key is read, since the key
  // is part of the map entry; nodes made with add alone, such as groups and placeholders, are not
  // recorded.
  SalesTree::TTransNode* n = add(parent, kind, caption);
  sttReadRow(n, q, kind);
  keep(n);
  return n;
}

// The reader adds the nodes in the order of a search of the tree: the
// first kept of a key and kind is the one the search would find first.
void SalesTree::TTreeReader::keep(SalesTree::TTransNode* n) {
  // The kind fills the upper 32 bits and the key the lower: kind 2 with key 5 gives 8589934597.
  // Keys of different tables may be equal, so the key alone would mix up the families. The cast to
  // quint32 keeps the sign bits of a negative key out of the kind's half.
  const quint64 id = (quint64(quint32(n->NodeKind)) << 32) | quint32(n->Key);
  if (!nodes_.contains(id))
    nodes_.insert(id, n);
}

SalesTree::TTransNode* SalesTree::TTreeReader::parentOf(int key, int kind) {
  // Gives null for a line that has no node yet. The family of the parents must therefore be read
  // before the family of the children.
  return nodes_.value((quint64(quint32(kind)) << 32) | quint32(key), nullptr);
}

SalesTree::TTransNode* SalesTree::TTreeReader::groupUnder(SalesTree::TTransNode* parent, int groupKind) {
  // Under a parent, an existing group of the kind is used again, so the group is made by its first
  // row and an empty group does not appear. Without a parent there is nothing to search and a new
  // group is made.
  if (!parent)
    return add(nullptr, groupKind, SalesTree::TTransNode::GroupCaption(groupKind));
  for (TTreeNode* c = parent->GetFirstChild(); c; c = c->GetNextSibling())
    if (auto* t = dynamic_cast<SalesTree::TTransNode*>(c); t && t->NodeKind == groupKind)
      return t;
  return add(parent, groupKind, SalesTree::TTransNode::GroupCaption(groupKind));
}

void SalesTree::TTreeReader::ReadTree() {
  // The chain grows under a root the view does not show yet and joins it
  // whole: the view takes in thousands of nodes once, not one at a time.
  TTreeView* view = frame_->trv_Main;
  // The smart pointer owns the root until it joins the view, so a statement that raises halfway
  // frees the partial chain and the view gets none of it.
  std::unique_ptr<SalesTree::TTransNode> root = std::make_unique<SalesTree::TTransNode>(view->Items());
  root_ = root.get();
  root_->NodeKind = nkRoot;
  // This text says there is no proforma or contract; readRoot replaces it when the start is such a
  // line. For the other starts the root stays as a placeholder above the chain.
  root_->SetText(sttU8(frame_->SalesAbsent ? "پيش فاكتور يا قرارداد (ندارد يا قابل نمايش نيست)"
                                           : "پيش فاكتور يا قرارداد (ندارد)"));
  // The test runs left to right: readRoot is called just for a proforma or contract start. When it
  // reports a reflection, the branches and adjustments are skipped and the tree holds the root and
  // its reflection.
  const bool alone = kind_ == nkRoot && !readRoot();
  if (!alone) {
    // For a proforma start readRoot has already chosen the branch by the goods item. Request and
    // line starts below it choose by their own kind here.
    if (kind_ == nkSrvRequest || kind_ == nkSrvLine)
      service_ = true;
    if (service_)
      readServiceBranch();
    else
      readGoodsBranch();
    if (kind_ == nkRoot)
      readRootAdjustments();
  }
  // Ownership passes to the view with release, after the last statement has succeeded.
  view->insertTopLevelItem(0, root.release());
}

// The root line; false when a later line reflects it, which then stands
// alone under it.
bool SalesTree::TTreeReader::readRoot() {
  bool found = false;
  // The two extra columns are read here and not by sttReadRow: one tells goods from services, the
  // other is the proforma line this one was made from.
  Run(sttProformaSql(QStringLiteral(", mat_IsService, prtr_ProformaTransKey"), QStringLiteral("prtr_Key = ?")), {key_},
      [&](TOrvaCDS* q) {
        if (found)
          return;
        found = true;
        sttReadRow(root_, q, nkRoot);
        keep(root_);
        root_->SetText(sttProformaCaption(root_, nkRoot));
        // These settings steer the statements that follow. The value 2 sends the reading to the
        // service branch, and line kind 1 makes readSalesLines use the side lines' table. The
        // proforma reference is kept until readRootAdjustments, which runs last.
        service_ = sttInt(q, "mat_IsService") == 2;
        aux_ = root_->ProformaTransKind == 1;
        return_ = false;
        refProforma_ = sttInt(q, "prtr_ProformaTransKey");
      });
  if (!found)
    throw Exception(sttU8(SSalesTransNotFound));
  // Reflections are looked for with document kind 0 alone. Other documents, such as a contract of
  // kind 1, go on to their branch at once.
  if (!sales_ || root_->ProformaDocKind != 0)
    return true;
  bool reflected = false;
  // Here the key is matched against the other lines' reference to it, the reverse of refProforma_.
  // The first row becomes the reflection node and any further rows are ignored.
  Run(sttProformaSql(QString(), QStringLiteral("prtr_ProformaTransKey = ?")), {key_}, [&](TOrvaCDS* q) {
    if (reflected)
      return;
    reflected = true;
    SalesTree::TTransNode* n = addRow(root_, nkReflection, QString(), q);
    n->SetText(sttProformaCaption(n, nkReflection));
  });
  return !reflected;
}

// Called after the branch, so these nodes stand below the requests under the root.
void SalesTree::TTreeReader::readRootAdjustments() {
  // Adjuncts are read for document kind 1. The group is made at the first row, so a contract
  // without adjuncts shows none.
  if (sales_ && root_->ProformaDocKind == 1) {
    SalesTree::TTransNode* group = nullptr;
    Run(sttProformaSql(QString(), QStringLiteral("prtr_AdjTransKey = ? order by pDet.pr_Date, pDet.pr_Series, "
                                                 "pDet.pr_Num, prtr_Order")),
        {key_}, [&](TOrvaCDS* q) {
          if (!group)
            group = groupUnder(root_, nkRootAdjustments);
          SalesTree::TTransNode* n = addRow(group, nkAdjunct, QString(), q);
          n->SetText(sttProformaCaption(n, nkAdjunct));
          // Adjunct amounts carry their own sign and are added. For a contract line of 100 with
          // adjuncts of 20 and -5, AdjAmount becomes 15 and the panel shows a final amount of 115.
          // Inventory adjustments go the other way and are subtracted.
          root_->AdjAmount += n->Amount;
          root_->AdjMinorAmount += n->MinorAmount;
          root_->AdjPrice += n->Price;
          root_->AdjCurrPrice += n->CurrPrice;
        });
  }
  // The proforma line this root was made from, one row by its key. refProforma_ is 0 when there is
  // no such link, because a null reads as 0.
  if (sales_ && refProforma_ > 0)
    Run(sttProformaSql(QString(), QStringLiteral("prtr_Key = ?")), {refProforma_}, [&](TOrvaCDS* q) {
      SalesTree::TTransNode* n = addRow(root_, nkRefProforma, QString(), q);
      n->SetText(sttProformaCaption(n, nkRefProforma));
    });
}

void SalesTree::TTreeReader::readGoodsBranch() {
  // The receipt is the start when it has neither request nor inventory line, so a placeholder
  // request stands above it and no other family is read.
  if (kind_ == nkReceipt) {
    placeholder_ = add(root_, nkGoodsRequest, sttU8("درخواست كالا (ندارد)"));
    readReceipts();
    return;
  }
  // An inventory line is the start when it has no request that leads higher. The placeholder takes
  // the request's place, and requestKeys_ stays empty, so readReceipts finds receipts through the
  // inventory lines alone.
  if (kind_ == nkInvLine) {
    placeholder_ = add(root_, nkGoodsRequest, sttU8("درخواست كالا (ندارد)"));
    readInvLines();
    readReceipts();
    return;
  }
  // The order matters: the requests fill the keys the inventory lines are looked up by, and the
  // lines in turn fill the keys and parents the receipts need. Reading receipts earlier would
  // leave them without their parent nodes.
  readRequests();
  readInvLines();
  if (return_)
    readRequestRetRefs();
  readReceipts();
}

void SalesTree::TTreeReader::readRequests() {
  // key_ is the request itself when the tree starts there, otherwise the proforma line that the
  // requests were made from.
  const QString condition =
      kind_ == nkGoodsRequest ? QStringLiteral("iptr_Key = ?") : QStringLiteral("iptr_ProformaTransKey = ?");
  Run(sttRequestSql(condition), {key_}, [this](TOrvaCDS* q) {
    const int transKind = sttInt(q, "k_TransKind");
    SalesTree::TTransNode* n =
        addRow(root_, nkGoodsRequest, sttLineCaption("درخواست كالا", InvArtKindName(transKind, false)), q);
    requestKeys_.push_back(n->Key);
    // A request that starts the tree decides how the rest is read; under a proforma, readRoot has
    // already set both marks. Kind 7 is a side line and no return, 19 is both, and 12 to 23 are
    // returns.
    if (kind_ == nkGoodsRequest) {
      aux_ = transKind == 7 || transKind == 19;
      return_ = transKind >= 12 && transKind <= 23;
    }
  });
}

void SalesTree::TTreeReader::readInvLines() {
  const auto row = [this](TOrvaCDS* q) {
    const int transKind = sttInt(q, "k_TransKind");
    // A placeholder takes any line that has no request. Otherwise k_Parent is the request key, and
    // the request's node was recorded by readRequests.
    SalesTree::TTransNode* parent = placeholder_ ? placeholder_ : parentOf(sttInt(q, "k_Parent"), nkGoodsRequest);
    SalesTree::TTransNode* n = addRow(parent, nkInvLine, sttInvCaption(nkInvLine, transKind), q);
    lineKeys_.push_back(n->Key);
    // The same marks as for a request, set when the line itself starts the tree. The range of
    // returns is wider here: 12 to 35 instead of 12 to 23.
    if (kind_ == nkInvLine) {
      aux_ = transKind == 7 || transKind == 19;
      return_ = transKind >= 12 && transKind <= 35;
    }
  };
  if (kind_ == nkInvLine)
    Run(sttInvSql(QStringLiteral("itr_InvPreTransKey"), QStringLiteral("where itr_Key = ?")), {key_}, row);
  else
    RunBatched(sttInvSql(QStringLiteral("itr_InvPreTransKey"), QStringLiteral("where itr_InvPreTransKey in ({L})")),
               requestKeys_, row);
  // Sales lines, adjustments and returns hang under inventory lines, so without lines there is
  // nothing left to read.
  if (lineKeys_.empty())
    return;
  // Read first, so that the sales lines stand above the adjustment and return groups under their
  // inventory line.
  readSalesLines(false);
  readInvAdjustmentsAndReturns();
}

void SalesTree::TTreeReader::readSalesLines(bool service) {
  if (!sales_ || lineKeys_.empty())
    return;
  // aux_ holds for the whole tree, so one of the two sales tables is read, not both. The column is
  // the link to the inventory or service line; it both selects the rows and names each row's
  // parent.
  const QString column = aux_ ? (service ? QStringLiteral("satr_SrvTransKey") : QStringLiteral("satr_InvTransKey"))
                              : (service ? QStringLiteral("str_SrvTransKey") : QStringLiteral("str_InvTransKey"));
  const int kind = aux_ ? nkSalesAux : nkSalesMain;
  const int parentKind = service ? nkSrvLine : nkInvLine;
  RunBatched(aux_ ? sttSalesAuxSql(column) : sttSalesMainSql(column), lineKeys_, [&](TOrvaCDS* q) {
    SalesTree::TTransNode* parent = parentOf(sttInt(q, "k_Parent"), parentKind);
    SalesTree::TTransNode* n = addRow(parent, kind, QString(), q);
    // The sales statements bring no goods columns, so the goods come from the inventory or service
    // line above. The caption is set last because it needs the document kind that was just read.
    n->CopyGoodsFrom(parent);
    n->SetText(sttLineCaption(TSalesArtsDD_DM::GetDocKindCaption(n->SalesDocKind),
                              sttU8(kind == nkSalesMain ? "اصلي" : "جنبي")));
  });
}

void SalesTree::TTreeReader::readServiceBranch() {
  // The service branch is read with the sales module alone; without it the root keeps no children
  // from here.
  if (!sales_)
    return;
  // A service line without a request: the placeholder stands for the request, and readSrvLines
  // reads the single line by its own key.
  if (kind_ == nkSrvLine) {
    placeholder_ = add(root_, nkSrvRequest, sttU8("درخواست خدمات (ندارد)"));
    readSrvLines();
    return;
  }
  const QString condition =
      kind_ == nkSrvRequest ? QStringLiteral("srptr_Key = ?") : QStringLiteral("srptr_ProformaTransKey = ?");
  Run(sttSrvRequestSql(condition), {key_}, [this](TOrvaCDS* q) {
    const int srvKind = sttInt(q, "k_SrvKind");
    SalesTree::TTransNode* n = addRow(root_, nkSrvRequest, sttSrvCaption(nkSrvRequest, srvKind), q);
    requestKeys_.push_back(n->Key);
    // A request that starts the tree sets the marks from its kind: 1 is a side line, 2 a return.
    // They must be set before readSrvLines, which tests return_.
    if (kind_ == nkSrvRequest) {
      aux_ = srvKind == 1;
      return_ = srvKind == 2;
    }
  });
  readSrvLines();
  // The rows are the original service lines, found through the request's return reference, while
  // k_Parent is the request that returns them. An original line referred to by two requests comes
  // twice, once under each.
  if (return_)
    RunBatched(sttSrvLineSql(QStringLiteral("srptr_Key"),
                             QStringLiteral("inner join _SrvPreTranses on srptr_ReturnRefKey = srtr_Key where "
                                            "srptr_Key in ({L})")),
               requestKeys_, [this](TOrvaCDS* q) {
                 SalesTree::TTransNode* n = addRow(parentOf(sttInt(q, "k_Parent"), nkSrvRequest), nkSrvRequestRetRef,
                                                   sttSrvCaption(nkSrvRequestRetRef, sttInt(q, "k_SrvKind")), q);
               });
}

void SalesTree::TTreeReader::readSrvLines() {
  const auto row = [this](TOrvaCDS* q) {
    const int srvKind = sttInt(q, "k_SrvKind");
    SalesTree::TTransNode* parent = placeholder_ ? placeholder_ : parentOf(sttInt(q, "k_Parent"), nkSrvRequest);
    SalesTree::TTransNode* n = addRow(parent, nkSrvLine, sttSrvCaption(nkSrvLine, srvKind), q);
    lineKeys_.push_back(n->Key);
    // Sets the marks when the service line itself is the start. They are needed right below, by
    // readSalesLines and by the choice between origins and returns.
    if (kind_ == nkSrvLine) {
      aux_ = srvKind == 1;
      return_ = srvKind == 2;
    }
  };
  if (kind_ == nkSrvLine)
    Run(sttSrvLineSql(QStringLiteral("srtr_SrvPreTransKey"), QStringLiteral("where srtr_Key = ?")), {key_}, row);
  else
    RunBatched(
        sttSrvLineSql(QStringLiteral("srtr_SrvPreTransKey"), QStringLiteral("where srtr_SrvPreTransKey in ({L})")),
        requestKeys_, row);
  if (lineKeys_.empty())
    return;
  readSalesLines(true);
  if (return_) {
    RunBatched(sttSrvLineSql(QStringLiteral("mstT_Key"),
                             QStringLiteral("inner join (select srtr_Key as mstT_Key, srtr_ReturnRefKey as mstT_RefKey "
                                            "from _SrvTranses) srrsq on mstT_RefKey = srtr_Key where mstT_Key in "
                                            "({L})")),
               lineKeys_, [this](TOrvaCDS* q) {
                 SalesTree::TTransNode* n = addRow(parentOf(sttInt(q, "k_Parent"), nkSrvLine), nkSrvRetRef,
                                                   sttSrvCaption(nkSrvRetRef, sttInt(q, "k_SrvKind")), q);
               });
    return;
  }
  // The other direction: lines of kind 2 that name one of the listed lines as their origin. They
  // are gathered in a returns group under that line.
  RunBatched(sttSrvLineSql(QStringLiteral("srtr_ReturnRefKey"),
                           QStringLiteral("where (srtr_TransKind = 2) and (srtr_ReturnRefKey in ({L}))")),
             lineKeys_, [this](TOrvaCDS* q) {
               SalesTree::TTransNode* line = parentOf(sttInt(q, "k_Parent"), nkSrvLine);
               SalesTree::TTransNode* n = addRow(groupUnder(line, nkSrvReturns), nkSrvReturn,
                                                 sttSrvCaption(nkSrvReturn, sttInt(q, "k_SrvKind")), q);
             });
}

void SalesTree::TTreeReader::readInvAdjustmentsAndReturns() {
  // Kinds 49 and 50 are the adjustments, linked by itr_DiffRefKey. They are read for returns as
  // well, before the branch on return_ below.
  RunBatched(sttInvSql(QStringLiteral("itr_DiffRefKey"),
                       QStringLiteral("where (itr_TransKind in (49, 50)) and (itr_DiffRefKey in ({L}))")),
             lineKeys_, [this](TOrvaCDS* q) {
               SalesTree::TTransNode* line = parentOf(sttInt(q, "k_Parent"), nkInvLine);
               SalesTree::TTransNode* n = addRow(groupUnder(line, nkLineAdjustments), nkInvAdjustment,
                                                 sttInvCaption(nkInvAdjustment, sttInt(q, "k_TransKind")), q);
               // Adjustment amounts are subtracted. On a line of 100, an adjustment with amount 10
               // makes AdjAmount -10 and the panel's final amount 90; an amount of -10 makes it
               // 110.
               if (line) {
                 line->AdjAmount -= n->Amount;
                 line->AdjMinorAmount -= n->MinorAmount;
               }
             });
  // For a return the origin is shown instead of the returns made from it, so the second statement
  // is not run.
  if (return_) {
    readInvReturnRefs();
    return;
  }
  // Returns are kinds 12 to 23 that name the line in itr_PriceRefKey. The kind has to be tested
  // because the statement searches the whole inventory table by that link.
  RunBatched(sttInvSql(QStringLiteral("itr_PriceRefKey"),
                       QStringLiteral("where (itr_TransKind >= 12) and (itr_TransKind <= 23) and (itr_PriceRefKey "
                                      "in ({L}))")),
             lineKeys_, [this](TOrvaCDS* q) {
               SalesTree::TTransNode* line = parentOf(sttInt(q, "k_Parent"), nkInvLine);
               SalesTree::TTransNode* n = addRow(groupUnder(line, nkLineReturns), nkInvReturn,
                                                 sttInvCaption(nkInvReturn, sttInt(q, "k_TransKind")), q);
             });
}

void SalesTree::TTreeReader::readInvReturnRefs() {
  // As with service returns, the subquery renames the columns of the same table: mstT_Key is the
  // return line in the tree, mstT_RefKey its origin, and the row that is read is the origin.
  RunBatched(sttInvSql(QStringLiteral("mstT_Key"),
                       QStringLiteral("inner join (select itr_Key as mstT_Key, itr_PriceRefKey as mstT_RefKey from "
                                      "_InvTranses) mstT on mstT_RefKey = itr_Key where mstT_Key in ({L})")),
             lineKeys_, [this](TOrvaCDS* q) {
               SalesTree::TTransNode* n = addRow(parentOf(sttInt(q, "k_Parent"), nkInvLine), nkInvRetRef,
                                                 sttInvCaption(nkInvRetRef, sttInt(q, "k_TransKind")), q);
             });
}

void SalesTree::TTreeReader::readRequestRetRefs() {
  // The origin is found through the request's own return reference, so it can be shown also when
  // the request has no inventory line yet.
  RunBatched(sttInvSql(QStringLiteral("iptr_Key"),
                       QStringLiteral("inner join _InvPreTranses on iptr_ReturnRefKey = itr_Key where iptr_Key in "
                                      "({L})")),
             requestKeys_, [this](TOrvaCDS* q) {
               SalesTree::TTransNode* n = addRow(parentOf(sttInt(q, "k_Parent"), nkGoodsRequest), nkRequestRetRef,
                                                 sttInvCaption(nkRequestRetRef, sttInt(q, "k_TransKind")), q);
             });
}

void SalesTree::TTreeReader::readReceipts() {
  bool anyReturn = false;
  // Shared by both statements below and by all their batches. If receipt 5 is found through an
  // inventory line and again through its request, the second row is dropped and it keeps its place
  // under the inventory line.
  std::set<int> seen;
  const auto row = [&](TOrvaCDS* q) {
    const int key = sttInt(q, "k_Key");
    if (!seen.insert(key).second)
      return;
    SalesTree::TTransNode* parent = nullptr;
    QString status;
    if (kind_ == nkReceipt) {
      parent = placeholder_;
    } else if (const int line = sttInt(q, "itr_Key"); line > 0) {
      // A receipt taken into the inventory stands directly under its inventory line, with no
      // status in the caption.
      parent = parentOf(line, nkInvLine);
    } else {
      // The first matching state wins: moved to the new year, returned, awaiting inspection for
      // state 0, rejected for state 2. A receipt that was moved and also has state 2 reads as
      // moved. Any other case leaves the status empty, and the empty status is what sends the
      // receipt to the approved group.
      if (sttInt(q, "iqtr_MovedToNFY"))
        status = sttU8("نقل شده به سال جديد");
      else if (sttInt(q, "iqtr_Returned"))
        status = sttU8("برگشت شده");
      else if (sttInt(q, "iqtr_State") == 0)
        status = sttU8("در انتظار بازرسي");
      else if (sttInt(q, "iqtr_State") == 2)
        status = sttU8("رد شده از بازرسي");
      parent = groupUnder(parentOf(sttInt(q, "iqtr_InvPreTransKey"), nkGoodsRequest),
                          status.isEmpty() ? nkApprovedReceipts : nkOtherReceipts);
    }
    QString caption = sttU8("رسيد موقت");
    if (!status.isEmpty())
      caption += QStringLiteral(" (") + status + QStringLiteral(")");
    // The receipt's key is kept for readReceiptRetRefs, which looks up origins for all receipts
    // once one of them has a return kind, 12 to 23.
    SalesTree::TTransNode* n = addRow(parent, nkReceipt, caption, q);
    receiptKeys_.push_back(key);
    anyReturn = anyReturn || (n->TransKind >= 12 && n->TransKind <= 23);
  };
  if (kind_ == nkReceipt) {
    Run(sttReceiptSql(QStringLiteral("iqtr_Key = ?")), {key_}, row);
  } else {
    // The receipts taken into the listed inventory lines, then those of the
    // listed requests: one receipt met by both comes once.
    RunBatched(sttReceiptSql(QStringLiteral("itr_Key in ({L})")), lineKeys_, row);
    // Runs second so that a receipt with an inventory line is placed under that line first. What
    // remains here are mostly receipts still waiting at their request. With no requests in the
    // tree the key list is empty and nothing is run.
    RunBatched(sttReceiptSql(QStringLiteral("iqtr_InvPreTransKey in ({L})")), requestKeys_, row);
  }
  if (anyReturn)
    readReceiptRetRefs();
}

void SalesTree::TTreeReader::readReceiptRetRefs() {
  // Takes all receipts, not just the returns; the inner join leaves out those without a return
  // reference. k_Parent is the receipt, the row is the original inventory line.
  RunBatched(sttInvSql(QStringLiteral("iqtr_Key"),
                       QStringLiteral("inner join _InvQrtTranses on iqtr_ReturnRefKey = itr_Key where iqtr_Key in "
                                      "({L})")),
             receiptKeys_, [this](TOrvaCDS* q) {
               SalesTree::TTransNode* n = addRow(parentOf(sttInt(q, "k_Parent"), nkReceipt), nkReceiptRetRef,
                                                 sttInvCaption(nkReceiptRetRef, sttInt(q, "k_TransKind")), q);
             });
}

// ---- the node panel ----

namespace {

// One leading space; the formatters' character 31 removed.
QString sttValue(const QString& s) { return QStringLiteral(" ") + QString(s).remove(QChar(31)); }

QString sttAmount(int fracCount, Currency v) {
  QString s;
  FormatAmountValue(fracCount, dsNeutral, s, v);
  return sttValue(s);
}

QString sttPrice(Currency v) {
  QString s;
  FormatPriceValue(v, s);
  return sttValue(s);
}

// For the line's own currency, with that currency's number of decimals; sttPrice, for the main
// currency, takes none.
QString sttFee(int fracCount, Currency v) {
  QString s;
  FormatFeeValue(fracCount, dsNeutral, s, v);
  return sttValue(s);
}

QString sttCodeName(const QString& code, const QString& name) {
  return FormatV(QStringLiteral(" (%s)  %s"), code, name);
}
// For codes that are numbers, such as stock, batch, sales kind and centre; goods, customer and
// servicer codes are texts and use the other overload.
QString sttCodeName(int code, const QString& name) { return FormatV(QStringLiteral(" (%d)  %s"), code, name); }

}  // namespace

SalesTree::TTransNodeInfoDisplay::TTransNodeInfoDisplay(TSalesTransTreeFrame* frame) : frame_(frame) { build(); }

void SalesTree::TTransNodeInfoDisplay::build() {
  // Makes the controls once; later calls change captions and visibility only. Captions that depend
  // on the node are left empty here and set by setUpLabels.
  TSalesTransTreeFrame* f = frame_;
  pc_Bottom = MakeControl<TPageControl>(f, f, QStringLiteral("pc_Bottom"));
  pc_Bottom->SetAlign(alBottom);
  pc_Bottom->SetHeight(290);
  f->pc_Bottom = pc_Bottom;
  ts_Main = AddPage(f, pc_Bottom, "ts_Main", "مشخصات");
  ts_Price = AddPage(f, pc_Bottom, "ts_Price", "بهاي فروش");

  // Panels stack in the order of their tops.
  int stacked = 0;
  auto panel = [f, &stacked](TWinControl* parent, const char* name, TAlign align, int height) {
    auto* p = MakeControl<TPanel>(f, parent, QString::fromLatin1(name));
    // The running height gives each panel a top below the one before it: 0, 26, 94, 184 and 252
    // for the five panels. Changing the order of the calls changes the order on the page.
    p->SetTop(stacked);
    stacked += height;
    p->SetAlign(align);
    p->SetHeight(height);
    p->SetBevelOuter(bvNone);
    return p;
  };
  auto caption = [f](TWinControl* parent, const char* name, const char* text, int left, int top, int width) {
    auto* l = PlaceControl<TLabel>(f, parent, name, left, top, width, 20);
    l->SetCaption(sttU8(text));
    return l;
  };
  const TColor valueColor = TColor(0x800000);
  auto value = [f, valueColor](TWinControl* parent, const char* name, int left, int top, int width) {
    auto* l = PlaceControl<TLabel>(f, parent, name, left, top, width, 20);
    l->SetParentColor(false);
    l->Font()->SetColor(valueColor);
    return l;
  };

  // Captions at the right, values to their left.
  const int capLeft = 465, capWidth = 90;
  pnl_Desc = panel(ts_Main, "pnl_Desc", alBottom, 26);
  pnl_ArtKind = panel(ts_Main, "pnl_ArtKind", alTop, 68);
  lbl_ArtInfMsg = caption(pnl_ArtKind, "lbl_ArtInfMsg", "برگه", capLeft, 2, capWidth);
  lbl_ArtInf = value(pnl_ArtKind, "lbl_ArtInf", 5, 2, 455);
  lbl_TransKindMsg = caption(pnl_ArtKind, "lbl_TransKindMsg", "", capLeft, 24, capWidth);
  lbl_TransKind = value(pnl_ArtKind, "lbl_TransKind", 5, 24, 455);
  lbl_ArtNumMsg = caption(pnl_ArtKind, "lbl_ArtNumMsg", "سند", capLeft, 46, capWidth);
  lbl_ArtNum = value(pnl_ArtKind, "lbl_ArtNum", 5, 46, 455);

  pnl_TransInf = panel(ts_Main, "pnl_TransInf", alTop, 90);
  // The array counts from 0 and the control names from 1. The rows stand at 2, 24, 46 and 68, and
  // the last ends at 88 inside a panel 90 high. Their captions change with the kind of node.
  for (int i = 0; i < 4; ++i) {
    const QByteArray msg = QByteArray("lbl_TransMsg") + QByteArray::number(i + 1);
    const QByteArray inf = QByteArray("lbl_TransInf") + QByteArray::number(i + 1);
    lbl_TransMsg[i] = caption(pnl_TransInf, msg.constData(), "", capLeft, 2 + 22 * i, capWidth);
    lbl_TransInf[i] = value(pnl_TransInf, inf.constData(), 5, 2 + 22 * i, 455);
  }

  // Three amount columns, the unit and the sales unit mark.
  const int col1 = 355, col2 = 250, col3 = 145, colWidth = 100;
  pnl_AmntWithAdj = panel(ts_Main, "pnl_AmntWithAdj", alTop, 68);
  lbl_AmountHdr1 = caption(pnl_AmntWithAdj, "lbl_AmountHdr1", "ابتدايي", col1, 2, colWidth);
  lbl_AmountHdr2 = caption(pnl_AmntWithAdj, "lbl_AmountHdr2", "تعديلات", col2, 2, colWidth);
  lbl_AmountHdr3 = caption(pnl_AmntWithAdj, "lbl_AmountHdr3", "نهايي", col3, 2, colWidth);
  lbl_AmountMsg = caption(pnl_AmntWithAdj, "lbl_AmountMsg", "مقدار", capLeft, 24, capWidth);
  lbl_Amount1 = value(pnl_AmntWithAdj, "lbl_Amount1", col1, 24, colWidth);
  lbl_Amount2 = value(pnl_AmntWithAdj, "lbl_Amount2", col2, 24, colWidth);
  lbl_Amount3 = value(pnl_AmntWithAdj, "lbl_Amount3", col3, 24, colWidth);
  lbl_MatUnit = value(pnl_AmntWithAdj, "lbl_MatUnit", 75, 24, 65);
  lbl_UseMainUnit = value(pnl_AmntWithAdj, "lbl_UseMainUnit", 5, 24, 65);
  lbl_MinorAmountMsg = caption(pnl_AmntWithAdj, "lbl_MinorAmountMsg", "مقدار فرعي", capLeft, 46, capWidth);
  lbl_MinorAmount1 = value(pnl_AmntWithAdj, "lbl_MinorAmount1", col1, 46, colWidth);
  lbl_MinorAmount2 = value(pnl_AmntWithAdj, "lbl_MinorAmount2", col2, 46, colWidth);
  lbl_MinorAmount3 = value(pnl_AmntWithAdj, "lbl_MinorAmount3", col3, 46, colWidth);
  lbl_MinorUnit = value(pnl_AmntWithAdj, "lbl_MinorUnit", 75, 46, 65);
  lbl_UseMinorUnit = value(pnl_AmntWithAdj, "lbl_UseMinorUnit", 5, 46, 65);

  // Takes the place of the three-column panel for nodes without adjustments. Both are made here,
  // and setUpLabels shows one of them.
  pnl_SimpleAmnt = panel(ts_Main, "pnl_SimpleAmnt", alTop, 46);
  lbl_SimpleAmountMsg = caption(pnl_SimpleAmnt, "lbl_SimpleAmountMsg", "مقدار", capLeft, 2, capWidth);
  lbl_SimpleAmount = value(pnl_SimpleAmnt, "lbl_SimpleAmount", col1, 2, colWidth);
  lbl_SimpleMatUnit = value(pnl_SimpleAmnt, "lbl_SimpleMatUnit", col2, 2, colWidth);
  lbl_SimpleUseMainUnit = value(pnl_SimpleAmnt, "lbl_SimpleUseMainUnit", col3, 2, colWidth);
  lbl_SimpleMinorAmountMsg = caption(pnl_SimpleAmnt, "lbl_SimpleMinorAmountMsg", "مقدار فرعي", capLeft, 24, capWidth);
  lbl_SimpleMinorAmount = value(pnl_SimpleAmnt, "lbl_SimpleMinorAmount", col1, 24, colWidth);
  lbl_SimpleMinorUnit = value(pnl_SimpleAmnt, "lbl_SimpleMinorUnit", col2, 24, colWidth);
  lbl_SimpleUseMinorUnit = value(pnl_SimpleAmnt, "lbl_SimpleUseMinorUnit", col3, 24, colWidth);

  lbl_DescMsg = caption(pnl_Desc, "lbl_DescMsg", "", capLeft, 2, capWidth);
  lbl_Desc = value(pnl_Desc, "lbl_Desc", 5, 2, 455);

  // The price page: the main currency's column and the line currency's.
  const int mainLeft = 245, currLeft = 5, priceWidth = 210;
  lbl_MainCurrHdr = caption(ts_Price, "lbl_MainCurrHdr", "", mainLeft, 2, priceWidth);
  lbl_CurrHdr = caption(ts_Price, "lbl_CurrHdr", "", currLeft, 2, priceWidth);
  using D = SalesTree::TTransNodeInfoDisplay;
  // Pointers to the label members let one loop make the page: eight rows of caption, main currency
  // and line currency. The tops run from 24 in steps of 22 to 178.
  struct PriceRow {
    TLabel* D::*msg;
    const char* msgName;
    const char* text;
    TLabel* D::*main;
    const char* mainName;
    TLabel* D::*curr;
    const char* currName;
  };
  const PriceRow rows[] = {
      {&D::lbl_UnitPriceMsg, "lbl_UnitPriceMsg", "بهاي واحد", &D::lbl_UnitPrice, "lbl_UnitPrice", &D::lbl_CurrUnitPrice,
       "lbl_CurrUnitPrice"},
      {&D::lbl_PriceMsg, "lbl_PriceMsg", "بهاي سطر", &D::lbl_Price, "lbl_Price", &D::lbl_CurrPrice, "lbl_CurrPrice"},
      {&D::lbl_DirectDiscountMsg, "lbl_DirectDiscountMsg", "تخفيف مستقيم", &D::lbl_DirectDiscount, "lbl_DirectDiscount",
       &D::lbl_CurrDirectDiscount, "lbl_CurrDirectDiscount"},
      {&D::lbl_Price1Msg, "lbl_Price1Msg", "بهاي پس از تخفيف", &D::lbl_Price1, "lbl_Price1", &D::lbl_CurrPrice1,
       "lbl_CurrPrice1"},
      {&D::lbl_DirectFareMsg, "lbl_DirectFareMsg", "عوارض قانوني", &D::lbl_DirectFare, "lbl_DirectFare",
       &D::lbl_CurrDirectFare, "lbl_CurrDirectFare"},
      {&D::lbl_DirectTaxMsg, "lbl_DirectTaxMsg", "ماليات بر ارزش افزوده", &D::lbl_DirectTax, "lbl_DirectTax",
       &D::lbl_CurrDirectTax, "lbl_CurrDirectTax"},
      {&D::lbl_AdjPriceMsg, "lbl_AdjPriceMsg", "تعديلات", &D::lbl_AdjPrice, "lbl_AdjPrice", &D::lbl_CurrAdjPrice,
       "lbl_CurrAdjPrice"},
      {&D::lbl_Price3Msg, "lbl_Price3Msg", "بهاي نهايي سطر", &D::lbl_Price3, "lbl_Price3", &D::lbl_CurrPrice3,
       "lbl_CurrPrice3"},
  };
  int top = 24;
  for (const PriceRow& r : rows) {
    this->*r.msg = caption(ts_Price, r.msgName, r.text, capLeft, top, capWidth);
    this->*r.main = value(ts_Price, r.mainName, mainLeft, top, priceWidth);
    this->*r.curr = value(ts_Price, r.currName, currLeft, top, priceWidth);
    top += 22;
  }
  pc_Bottom->SetActivePage(ts_Main);
}

std::vector<TLabel*> SalesTree::TTransNodeInfoDisplay::values() const {
  // The labels that Clear empties: the values, without captions and currency headers. A value
  // label missing from this list would keep the text of the node shown before.
  return {lbl_ArtInf,
          lbl_TransKind,
          lbl_ArtNum,
          lbl_TransInf[0],
          lbl_TransInf[1],
          lbl_TransInf[2],
          lbl_TransInf[3],
          lbl_Amount1,
          lbl_Amount2,
          lbl_Amount3,
          lbl_MatUnit,
          lbl_UseMainUnit,
          lbl_MinorAmount1,
          lbl_MinorAmount2,
          lbl_MinorAmount3,
          lbl_MinorUnit,
          lbl_UseMinorUnit,
          lbl_SimpleAmount,
          lbl_SimpleMatUnit,
          lbl_SimpleUseMainUnit,
          lbl_SimpleMinorAmount,
          lbl_SimpleMinorUnit,
          lbl_SimpleUseMinorUnit,
          lbl_Desc,
          lbl_UnitPrice,
          lbl_CurrUnitPrice,
          lbl_Price,
          lbl_CurrPrice,
          lbl_DirectDiscount,
          lbl_CurrDirectDiscount,
          lbl_Price1,
          lbl_CurrPrice1,
          lbl_DirectFare,
          lbl_CurrDirectFare,
          lbl_DirectTax,
          lbl_CurrDirectTax,
          lbl_AdjPrice,
          lbl_CurrAdjPrice,
          lbl_Price3,
          lbl_CurrPrice3};
}

void SalesTree::TTransNodeInfoDisplay::Clear() {
  for (TLabel* l : values())
    l->SetCaption(QString());
}

void SalesTree::TTransNodeInfoDisplay::ShowNode(SalesTree::TTransNode* node) {
  // The node belongs to the tree. After the tree is cleared this must be called with null, as
  // BuildTree does, or the pointer would lead to a freed node.
  node_ = node;
  priceKind_ = node ? node->PriceKind : 0;
  curr_ = node ? node->Curr : 0;
  displayType_ = node ? TSalesTransTreeFrame::DisplayTypeOfKind(node->NodeKind) : dtProforma;
  const int kind = node ? node->NodeKind : nkRoot;
  const int lineKind = node ? node->ProformaTransKind : 0;
  const int docKind = node ? node->ProformaDocKind : 0;
  // Line kind 0 of a root, reference or reflection has prices, as have adjuncts, main sales lines
  // and the group of contract adjustments. Whether the page is really shown also depends on the
  // user's right, tested in setUpLabels.
  showPrices_ = ((kind == nkRoot || kind == nkRefProforma || kind == nkReflection) && lineKind == 0) ||
                kind == nkAdjunct || kind == nkSalesMain || kind == nkRootAdjustments;
  // Chooses the panel with initial, adjustment and final columns. A line of kind 0 in a contract
  // (document kind 1) gets it; the same line in a document of kind 0 gets the simple panel.
  withAdj_ = (kind == nkRoot && docKind == 1 && lineKind == 0) || (kind == nkReflection && lineKind == 0) ||
             kind == nkInvLine || kind == nkRequestRetRef || kind == nkInvRetRef || kind == nkReceiptRetRef;
  // Has to come before the values: it sets the layout and empties labels that do not apply, and
  // showValues then fills those that do.
  setUpLabels();
  // Groups and placeholders have no row behind them, so their panel is cleared. Placeholders are
  // added without a key, which the second test catches.
  if (node && node->NodeKind < nkRootAdjustments && node->Key > 0)
    showValues();
  else
    Clear();
}

void SalesTree::TTransNodeInfoDisplay::setUpLabels() {
  const int t = displayType_;
  // Prices are money: only a user with the rial reports' facility sees
  // them.
  const bool prices = showPrices_ && sttApp().HasRight(PriceFacility);
  // If the price tab is hidden while it is the active page, the panel would be left on a page
  // without a tab, so the main page is brought forward.
  ts_Price->SetTabVisible(prices);
  if (!prices)
    pc_Bottom->SetActivePage(ts_Main);
  lbl_TransKindMsg->SetCaption(sttU8(t != dtProforma ? "نوع رخداد" : "نوع سطر"));
  // The voucher number row applies to inventory lines and the two sales kinds. For the others it
  // is greyed and emptied.
  lbl_ArtNumMsg->SetEnabled(t == dtInvLine || t == dtSalesMain || t == dtSalesAux);
  if (!lbl_ArtNumMsg->Enabled())
    lbl_ArtNum->SetCaption(QString());
  static const char* const captions[3][4] = {
      {"انبار", "كالا", "مركز", "بچ"},
      {"خدمت", "مشتري", "انجام دهنده", ""},
      {"مشتري", "نوع فروش", "مركز فروش", "كالا يا خدمت"},
  };
  // Picks the row captions: 0 for goods documents, 1 for services, 2 for proformas and sales.
  // showValues fills the four rows by the same division, so the two must change together.
  const int set = t == dtGoodsRequest || t == dtInvLine || t == dtReceipt ? 0
                  : t == dtSrvRequest || t == dtSrvLine                   ? 1
                                                                          : 2;
  for (int i = 0; i < 4; ++i)
    lbl_TransMsg[i]->SetCaption(sttU8(captions[set][i]));
  // Services have three rows, so the fourth caption and its value are hidden.
  lbl_TransMsg[3]->SetVisible(set != 1);
  lbl_TransInf[3]->SetVisible(set != 1);
  pnl_AmntWithAdj->SetVisible(withAdj_);
  pnl_SimpleAmnt->SetVisible(!withAdj_);
  lbl_DescMsg->SetCaption(sttU8(set == 2 ? "ملاحظات" : "شرح عمليات"));
  // What follows concerns the price page alone, which has nothing to prepare when the node has no
  // prices.
  if (!showPrices_)
    return;
  // The unit price applies to price kind 0. For other kinds the row is greyed and emptied in both
  // currencies.
  lbl_UnitPriceMsg->SetEnabled(priceKind_ == 0);
  if (priceKind_ != 0) {
    lbl_UnitPrice->SetCaption(QString());
    lbl_CurrUnitPrice->SetCaption(QString());
  }
  lbl_AdjPriceMsg->SetEnabled(withAdj_);
  if (!withAdj_) {
    lbl_AdjPrice->SetCaption(QString());
    lbl_CurrAdjPrice->SetCaption(QString());
  }
  TAccCltApp& a = sttApp();
  lbl_MainCurrHdr->SetCaption(a.GetMainCurrName());
  if (curr_ > 0)
    lbl_CurrHdr->SetCaption(a.GetCurrUnitName(curr_));
  // The second column is shown when the line has a currency of its own. With curr_ at 0 the header
  // may still hold an older name, which hiding it covers.
  for (TLabel* l : {lbl_CurrHdr, lbl_CurrUnitPrice, lbl_CurrPrice, lbl_CurrDirectDiscount, lbl_CurrPrice1,
                    lbl_CurrDirectFare, lbl_CurrDirectTax, lbl_CurrAdjPrice, lbl_CurrPrice3})
    l->SetVisible(curr_ > 0);
}

void SalesTree::TTransNodeInfoDisplay::showValues() {
  SalesTree::TTransNode* n = node_;
  const int t = displayType_;
  // The sheet and the line's kind.
  QString kindText, note;
  switch (t) {
    case dtProforma:
      kindText = TSalesDocsDD_DM::GetDocKindCaption(n->ProformaDocKind);
      // Document kind 2 also names its reference contract by series, number and date, read from
      // the pRef columns of the proforma statement.
      if (n->ProformaDocKind == 2)
        note = FormatV(sttU8("(قرارداد مرجع: %d/%d - %s)"), n->RefContractSeries, n->RefContractNum,
                       SolarDateToStr(DateTimeToSolar(n->RefContractDate)));
      break;
    case dtGoodsRequest: kindText = FormatV(QStringLiteral("%s (%s)"), sttU8("درخواست کالا"), n->KindName); break;
    case dtSrvRequest: kindText = sttU8("درخواست خدمات"); break;
    case dtInvLine: kindText = FormatV(QStringLiteral("%s (%s)"), sttU8("انبار"), n->KindName); break;
    case dtSrvLine: kindText = sttU8("انجام خدمات"); break;
    case dtReceipt: kindText = sttU8("رسيد موقت"); break;
    default: kindText = TSalesArtsDD_DM::GetDocKindCaption(n->SalesDocKind); break;
  }
  // Series 3 and number 125 read as "3/125", followed by the date in the solar calendar and the
  // document kind.
  QString artInf = FormatV(sttU8("برگه: %d/%d - %s - %s"), n->DocSeries, n->DocNum,
                           SolarDateToStr(DateTimeToSolar(n->DocDate)), kindText);
  if (!note.isEmpty())
    artInf += FormatV(QStringLiteral(" - %s"), note);
  lbl_ArtInf->SetCaption(sttValue(artInf));
  switch (t) {
    case dtProforma: {
      QString kind = TSalesDocsDD_DM::GetTransKindCaption(n->ProformaTransKind);
      // Line kind 1 is the side kind, so its detailed kind is added in brackets.
      if (n->ProformaTransKind == 1)
        kind += FormatV(QStringLiteral(" (%s)"), TSalesDocsDD_DM::GetAuxTransKindCaption(n->AuxTransKind));
      lbl_TransKind->SetCaption(sttValue(kind));
      break;
    }
    case dtGoodsRequest:
    case dtInvLine:
    case dtReceipt: lbl_TransKind->SetCaption(sttValue(InvArtKindName(n->TransKind, true))); break;
    case dtSrvRequest:
    case dtSrvLine: lbl_TransKind->SetCaption(sttValue(ServiceArtKindName(n->ServiceKind))); break;
    case dtSalesMain: lbl_TransKind->SetCaption(sttValue(sttU8("اصلي"))); break;
    default:
      lbl_TransKind->SetCaption(
          sttValue(FormatV(sttU8("جنبي (%s)"), TSalesDocsDD_DM::GetAuxTransKindCaption(n->AuxTransKind))));
  }
  // Shows the number within the department first and the overall voucher number in brackets.
  lbl_ArtNum->SetCaption(t == dtInvLine || t == dtSalesMain || t == dtSalesAux
                             ? sttValue(FormatV(sttU8("%d (در كل %d)"), n->ArtNumInDept, n->ArtNum))
                             : QString());

  // The four rows; a row whose condition fails stays empty.
  QString rows[4];
  if (t == dtGoodsRequest || t == dtInvLine || t == dtReceipt) {
    // A code of 0 means that the row has no stock, so the line stays empty instead of reading
    // "(0)". The batch is tested the same way below, and the centre by its empty text code.
    if (n->StockCode > 0)
      rows[0] = sttCodeName(n->StockCode, n->StockName);
    rows[1] = sttCodeName(n->MatCode, n->MatName);
    if (!n->ICCode.isEmpty())
      rows[2] = sttCodeName(n->ICCode, n->ICName);
    if (n->BatchCode >= 1)
      rows[3] = sttCodeName(n->BatchCode, n->BatchName);
  } else if (t == dtSrvRequest || t == dtSrvLine) {
    rows[0] = sttCodeName(n->MatCode, n->MatName);
    rows[1] = sttCodeName(n->CustCode, n->CustName);
    rows[2] = sttCodeName(n->ServicerCode, n->ServicerName);
  } else {
    rows[0] = sttCodeName(n->CustCode, n->CustName);
    rows[1] = sttCodeName(n->SalesKindCode, n->SalesKindName);
    rows[2] = sttCodeName(n->SalesCenterCode, n->SalesCenterName);
    rows[3] = sttCodeName(n->MatCode, n->MatName);
  }
  for (int i = 0; i < 4; ++i)
    lbl_TransInf[i]->SetCaption(rows[i]);

  // The amounts: a sales line's are those of the line above it.
  SalesTree::TTransNode* a = n;
  // If the parent is not a node of this tree's class, the sales line's own copy of the amounts is
  // used.
  if (t == dtSalesMain || t == dtSalesAux)
    if (auto* p = dynamic_cast<SalesTree::TTransNode*>(n->Parent()))
      a = p;
  const bool minor = a->MinorUnit >= 1;
  if (withAdj_) {
    lbl_Amount1->SetCaption(sttAmount(a->UnitFracCount, a->Amount));
    lbl_Amount2->SetCaption(sttAmount(a->UnitFracCount, a->AdjAmount));
    // The final amount is a plain sum because the adjustment total already carries its sign: 100
    // and -10 give 90. The minor amount works the same way and stays empty when the goods have no
    // minor unit.
    lbl_Amount3->SetCaption(sttAmount(a->UnitFracCount, a->Amount + a->AdjAmount));
    lbl_MatUnit->SetCaption(sttValue(a->UnitName));
    lbl_MinorAmount1->SetCaption(minor ? sttAmount(a->MinorFracCount, a->MinorAmount) : QString());
    lbl_MinorAmount2->SetCaption(minor ? sttAmount(a->MinorFracCount, a->AdjMinorAmount) : QString());
    lbl_MinorAmount3->SetCaption(minor ? sttAmount(a->MinorFracCount, a->MinorAmount + a->AdjMinorAmount) : QString());
    lbl_MinorUnit->SetCaption(minor ? sttValue(a->MinorUnitName) : QString());
  } else {
    lbl_SimpleAmount->SetCaption(sttAmount(a->UnitFracCount, a->Amount));
    lbl_SimpleMatUnit->SetCaption(sttValue(a->UnitName));
    lbl_SimpleMinorAmount->SetCaption(minor ? sttAmount(a->MinorFracCount, a->MinorAmount) : QString());
    lbl_SimpleMinorUnit->SetCaption(minor ? sttValue(a->MinorUnitName) : QString());
  }
  TLabel* mainMark = withAdj_ ? lbl_UseMainUnit : lbl_SimpleUseMainUnit;
  TLabel* minorMark = withAdj_ ? lbl_UseMinorUnit : lbl_SimpleUseMinorUnit;
  // Both marks are emptied first, since the mark moves between the main and the minor row from one
  // node to the next. It is read from the line itself, not from the parent whose amounts are
  // shown.
  mainMark->SetCaption(QString());
  minorMark->SetCaption(QString());
  if (t == dtProforma || t == dtSalesMain || t == dtSalesAux)
    (n->UseMinorUnit ? minorMark : mainMark)->SetCaption(sttValue(sttU8("واحد فروش")));

  lbl_Desc->SetCaption(sttValue(n->Desc));

  if (!showPrices_)
    return;
  // The right is tested again here so that the figures are not put into the labels of a hidden
  // page.
  if (!sttApp().HasRight(PriceFacility)) {
    // The page is hidden; its values stay empty.
    for (TLabel* l : {lbl_UnitPrice, lbl_Price, lbl_DirectDiscount, lbl_Price1, lbl_DirectFare, lbl_DirectTax,
                      lbl_AdjPrice, lbl_Price3, lbl_CurrUnitPrice, lbl_CurrPrice, lbl_CurrDirectDiscount,
                      lbl_CurrPrice1, lbl_CurrDirectFare, lbl_CurrDirectTax, lbl_CurrAdjPrice, lbl_CurrPrice3})
      l->SetCaption(QString());
    return;
  }
  const Currency adj = withAdj_ ? n->AdjPrice : Currency();
  lbl_UnitPrice->SetCaption(priceKind_ == 0 ? sttPrice(n->UnitPrice) : QString());
  lbl_Price->SetCaption(sttPrice(n->Price));
  lbl_DirectDiscount->SetCaption(sttPrice(n->DirectDiscount));
  lbl_Price1->SetCaption(sttPrice(n->Price - n->DirectDiscount));
  lbl_DirectFare->SetCaption(sttPrice(n->DirectFare));
  lbl_DirectTax->SetCaption(sttPrice(n->DirectTax));
  lbl_AdjPrice->SetCaption(withAdj_ ? sttPrice(adj) : QString());
  // The price after discount, plus fare, tax and adjustments. With price 1000, discount 100, fare
  // 30, tax 60 and no adjustment, the row after discount shows 900 and the final price 990.
  lbl_Price3->SetCaption(sttPrice(n->Price - n->DirectDiscount + n->DirectFare + n->DirectTax + adj));
  // Without a currency of its own the line has no second column; those labels were hidden by
  // setUpLabels.
  if (curr_ < 1)
    return;
  // The decimals of the line's currency, read with the row; the sums below repeat the main
  // column's calculation with the currency amounts.
  const int d = n->CurrFracCount;
  const Currency currAdj = withAdj_ ? n->AdjCurrPrice : Currency();
  lbl_CurrUnitPrice->SetCaption(priceKind_ == 0 ? sttFee(d, n->CurrUnitPrice) : QString());
  lbl_CurrPrice->SetCaption(sttFee(d, n->CurrPrice));
  lbl_CurrDirectDiscount->SetCaption(sttFee(d, n->CurrDirectDiscount));
  lbl_CurrPrice1->SetCaption(sttFee(d, n->CurrPrice - n->CurrDirectDiscount));
  lbl_CurrDirectFare->SetCaption(sttFee(d, n->CurrDirectFare));
  lbl_CurrDirectTax->SetCaption(sttFee(d, n->CurrDirectTax));
  lbl_CurrAdjPrice->SetCaption(withAdj_ ? sttFee(d, currAdj) : QString());
  lbl_CurrPrice3->SetCaption(
      sttFee(d, n->CurrPrice - n->CurrDirectDiscount + n->CurrDirectFare + n->CurrDirectTax + currAdj));
}

// ---- the frame ----

TSalesTransTreeFrame::TSalesTransTreeFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame,
                                           int imageIndex)
    : TChildFrame(owner, parentForm, parentFrame, imageIndex) {}

void TSalesTransTreeFrame::AfterConstruction() {
  // The inherited part comes first, because buildForm already works with pnl_Top and places
  // controls on the finished frame.
  TChildFrame::AfterConstruction();
  buildForm();
}

void TSalesTransTreeFrame::buildForm() {
  SetCaption(sttU8(SSalesTransTreeCaption));
  if (pnl_Top)
    pnl_Top->SetVisible(false);
  // The images and the jump menu are made before the toolbar that uses them.
  imgl_Main = TraceTreeKit::MakeImages(this);
  TraceTreeKit::MakeJumpMenu(this, menu_Jump, mi_Jump, mi_JumpNewFrame, [this](TObject* s) { btn_JumpClick(s); });

  tb_Main = MakeControl<TToolBar>(this, this, QStringLiteral("tb_Main"));
  tb_Main->SetAlign(alTop);
  tb_Main->SetShowHint(true);
  tb_Main->SetImages(imgl_Main);
  using F = TSalesTransTreeFrame;
  TraceTreeKit::MakeTools<F>(
      this, tb_Main, menu_Jump,
      {
          {&F::btn_Back, "btn_Back", "رخداد قبل (Shift+F6)", 0, &F::btn_BackClick},
          {&F::btn_Forward, "btn_Forward", "رخداد بعد (F6)", 1, &F::btn_ForwardClick},
          {&F::btn_Sep, "btn_Sep", "", -1, nullptr},
          {&F::btn_Refresh, "btn_Refresh", "بازخواني اطلاعات (F5)", 2, &F::btn_RefreshClick},
          {&F::btn_ViewArt, "btn_ViewArt", "ملاحظه برگه (Enter)", 3, &F::btn_ViewArtClick},
          {&F::btn_Jump, "btn_Jump", "احضار درخت رخداد تحت مكاننما (Ctrl+Enter)", 5, &F::btn_JumpClick},
          {&F::btn_AlternateTree, "btn_AlternateTree", "احضار درخت رخداد انبار تحت مكان نما", 6,
           &F::btn_AlternateTreeClick},
      });

  trv_Main = MakeControl<TTreeView>(this, this, QStringLiteral("trv_Main"));
  trv_Main->SetAlign(alClient);
  trv_Main->SetReadOnly(true);
  trv_Main->SetIndent(19);
  trv_Main->SetHideSelection(false);
  // One line of text a node: the rows need not be measured one by one
  // (a contract's tree has thousands).
  trv_Main->setUniformRowHeights(true);
  // Must be set before any reading: the reader requires nodes of TTransNode and raises when it
  // gets another class.
  trv_Main->OnCreateNodeClass = [this](TObject* s, TTreeNodeClass& c) { trv_MainCreateNodeClass(s, c); };
  trv_Main->OnChange = [this](TObject* s, TTreeNode* n) { trv_MainChange(s, n); };
  trv_Main->OnDblClick = [this](TObject* s) { btn_ViewArtClick(s); };
  // The panel is made after the tree and its events, so trv_MainChange tests info_ before using
  // it. updateButtons comes last because it needs the buttons and menu items to exist.
  info_ = std::make_unique<SalesTree::TTransNodeInfoDisplay>(this);
  info_->Clear();
  updateButtons(nullptr);
}

int TSalesTransTreeFrame::DisplayTypeOfKind(int nodeKind) {
  // A group of adjustments or returns takes the layout of the lines it holds. Kinds not listed,
  // among them the receipt groups and the contract adjustments group, use the proforma layout.
  switch (nodeKind) {
    case nkGoodsRequest: return dtGoodsRequest;
    case nkSrvRequest: return dtSrvRequest;
    case nkInvLine:
    case nkRequestRetRef:
    case nkInvAdjustment:
    case nkInvReturn:
    case nkInvRetRef:
    case nkReceiptRetRef:
    case nkLineAdjustments:
    case nkLineReturns: return dtInvLine;
    case nkSrvLine:
    case nkSrvRequestRetRef:
    case nkSrvReturn:
    case nkSrvRetRef:
    case nkSrvReturns: return dtSrvLine;
    case nkSalesMain: return dtSalesMain;
    case nkSalesAux: return dtSalesAux;
    case nkReceipt: return dtReceipt;
    default: return dtProforma;
  }
}

TSalesTransTreeFrame* TSalesTransTreeFrame::DoTree(int key, int lineKind) {
  // Without the sales module, line kinds 1, 3 and 7 are allowed: goods request, inventory line and
  // receipt. They can be shown without the sales tables.
  if (!sttSalesUsable() && lineKind != 1 && lineKind != 3 && lineKind != 7)
    throw Exception(sttU8(SSalesModuleOnly));
  // The kind of the asked line's own row.
  auto kindOf = [key](const char* text, const char* column) {
    // Reads one column of one row by key; a key with no row is reported here, before any window is
    // opened.
    auto q = sttQuery();
    q->CommandText = QString::fromLatin1(text);
    q->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("P1")).Value = key;
    q->Open();
    sttForgetFields();
    if (q->IsEmpty())
      throw Exception(sttU8(SSalesTransNotFound));
    return sttInt(q.get(), column);
  };
  int kind = -1;
  switch (lineKind) {
    case 0: {
      // The line's own kind decides: 3 is an adjunct and starts from the contract line it adjusts,
      // 2 is refused, and the rest are roots.
      const int t = kindOf("prtr_TransKind from _ProformaTranses where prtr_Key = ?", "prtr_TransKind");
      if (t == 2)
        throw Exception(QString::fromLatin1(SWrongProformaTransKind));
      kind = t == 3 ? nkAdjunct : SalesTree::nkRoot;
      break;
    }
    case 1: kind = nkGoodsRequest; break;
    case 2: kind = nkSrvRequest; break;
    case 3: {
      const int t = kindOf("itr_TransKind from _InvTranses where itr_Key = ?", "itr_TransKind");
      // Kinds 49 and 50 are adjustments, whose tree is that of the line they adjust. As a plain
      // inventory line, the adjustment would be taken for the start of its own chain.
      kind = t == 49 || t == 50 ? nkInvAdjustment : nkInvLine;
      break;
    }
    case 4: kind = nkSrvLine; break;
    case 5: kind = nkSalesMain; break;
    case 6: kind = nkSalesAux; break;
    case 7: kind = nkReceipt; break;
    // An unknown line kind opens nothing and gives null, without an error.
    default: return nullptr;
  }
  return ShowNew(key, kind);
}

TSalesTransTreeFrame* TSalesTransTreeFrame::ShowNew(int key, int nodeKind) {
  // The report module's main window is preferred when set; otherwise the main form is searched
  // for.
  TParentForm* main = TReportParams::MainWindow ? TReportParams::MainWindow : FindMainParentForm();
  TChildFrame* home = main && main->MainFrame ? main->MainFrame : FindHomeFrame();
  auto* f = new TSalesTransTreeFrame(main, main, home, 3);
  try {
    f->AfterConstruction();
    // Set before the tree is built, since the reader takes it over when it is made and chooses its
    // statements by it.
    f->SalesAbsent = !sttSalesUsable();
    f->HandlesKeys = true;
    f->FloatAsDialog();
    f->FloatFormSpec->Width = 570;
    f->FloatFormSpec->Height = 680;
    f->SetFocusControl(f->trv_Main);
    f->Float();
    // The start is recorded before building, because BuildTree sets the back and forward buttons
    // from the trace position.
    f->PushTrace(key, nodeKind);
    f->BuildTree(key, nodeKind);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void TSalesTransTreeFrame::BuildTree(int key, int nodeKind) {
  try {
    TTreeNodes* items = trv_Main->Items();
    items->Clear();
    // The panel lets go of the nodes just freed.
    info_->ShowNode(nullptr);
    updateButtons(nullptr);
    // The cursor is saved before the change and put back by the Finally object, together with
    // EndUpdate, also when reading raises.
    const int cursor = Screen::Cursor();
    Screen::SetCursor(crHourGlass);
    items->BeginUpdate();
    {
      Finally restore{[items, cursor] {
        Screen::SetCursor(cursor);
        items->EndUpdate();
      }};
      SalesTree::TTreeReader::DoRead(this, key, nodeKind);
    }
    trv_Main->FullExpand();
    // The first node is selected so that something is selected even when the asked line is not in
    // the tree. SelectNode then moves to the asked line, which often lies below the start: asking
    // for a sales line may build the tree from its proforma.
    if (TTreeNode* first = items->GetFirstNode())
      trv_Main->SetSelected(first);
    SelectNode(key, nodeKind);
    btn_Back->SetEnabled(traceIndex_ > 0);
    btn_Forward->SetEnabled(traceIndex_ < int(traces_.size()) - 1);
  } catch (...) {
    Release();
    throw;
  }
}

void TSalesTransTreeFrame::PushTrace(int key, int nodeKind) {
  // Cuts off whatever lies ahead. With starts A, B, C and the position on A, adding D resizes the
  // list to one entry and leaves A, D. The selection kind -1 means that no selection has been
  // remembered yet.
  ++traceIndex_;
  traces_.resize(size_t(traceIndex_));
  traces_.push_back({key, nodeKind, 0, -1});
}

SalesTree::TTransNode* TSalesTransTreeFrame::FindNodeFrom(TTreeNode* node, int key, int nodeKind) {
  // Searches a node, then its children, then its next sibling, so the topmost match in reading
  // order wins. A null start ends the loop at once and gives null, which also ends the recursion
  // at leaves.
  for (; node; node = node->GetNextSibling()) {
    if (auto* t = dynamic_cast<SalesTree::TTransNode*>(node); t && t->Key == key && t->NodeKind == nodeKind)
      return t;
    if (SalesTree::TTransNode* c = FindNodeFrom(node->GetFirstChild(), key, nodeKind))
      return c;
  }
  return nullptr;
}

SalesTree::TTransNode* TSalesTransTreeFrame::FindNode(int key, int nodeKind) const {
  return FindNodeFrom(trv_Main->Items()->GetFirstNode(), key, nodeKind);
}

bool TSalesTransTreeFrame::SelectNode(int key, int nodeKind) {
  // When the node is not found the present selection stays and the result is false.
  SalesTree::TTransNode* n = FindNode(key, nodeKind);
  if (n)
    trv_Main->SetSelected(n);
  return n != nullptr;
}

SalesTree::TTransNode* TSalesTransTreeFrame::SelectedNode() const {
  return dynamic_cast<SalesTree::TTransNode*>(trv_Main->Selected());
}

void TSalesTransTreeFrame::GetSelectedNodeId(int& key, int& nodeKind) const {
  // A group has no key to find it by after a rebuild, so its first child stands for it. Kind -1
  // tells the callers that there is nothing to restore.
  key = 0;
  nodeKind = -1;
  SalesTree::TTransNode* n = SelectedNode();
  if (n && n->IsGroup())
    n = dynamic_cast<SalesTree::TTransNode*>(n->GetFirstChild());
  if (!n)
    return;
  key = n->Key;
  nodeKind = n->NodeKind;
}

std::function<void()> TSalesTransTreeFrame::viewOf(SalesTree::TTransNode* n) {
  // The result doubles as an answer: an empty function means that the node cannot be opened, and
  // updateButtons uses just that. Placeholders and groups, without a key, end here.
  if (!n || n->Key < 1)
    return {};
  const int k = n->NodeKind;
  // The editors check their own rights; the department is asked when the
  // view opens.
  auto dept = [] {
    TAccCltApp& a = sttApp();
    // A user with right 216 passes -1 in place of a department; others pass their own.
    return a.HasRight(216) ? -1 : a.GetUserInf().Dept;
  };
  using E = TSalesTreeModule;
  switch (k) {
    // The returned functions hold the node's pointer, so they have to be called before the tree is
    // built again.
    case nkGoodsRequest: return [n, dept] { OpenInvPreArt(n->KindKey, n->DocKey, n->Key, true, dept()); };
    case nkReceipt: return [n, dept] { OpenInvQrtArt(n->DocKey, dept(), n->Key, true); };
    case SalesTree::nkRoot:
    case nkAdjunct:
    case nkRefProforma:
    case nkReflection:
      // The sales and service editors are reached through function pointers that may be unset; an
      // unset one leaves the node without a view instead of failing on the click.
      if (!E::EditProforma)
        return {};
      return [n, dept] { E::EditProforma(n->ProformaDocKind, dept(), n->Key, true, n->DocKey); };
    case nkSrvRequest:
      if (!E::OpenSrvPreArt)
        return {};
      return [n, dept] { E::OpenSrvPreArt(n->DocKey, dept(), n->Key, true); };
    case nkSrvLine:
    case nkSrvRequestRetRef:
    case nkSrvReturn:
    case nkSrvRetRef:
      if (!E::OpenSrvArt)
        return {};
      return [n, dept] { E::OpenSrvArt(n->DocKey, dept(), n->Key, true); };
    case nkSalesMain:
    case nkSalesAux:
      if (!E::EditSalesArt)
        return {};
      // A main sales line is pointed out by its voucher line key, a side line by its own key; the
      // one that does not apply is passed as -1.
      return [n, dept, main = k == nkSalesMain] {
        E::EditSalesArt(n->SalesDocKind, dept(), main ? -1 : n->Key, main ? n->TransKey : -1, true, n->DocKey);
      };
    default:
      if (!sttIsInvKind(k) || !TModuleArtHooks::OpenInvArt)
        return {};
      return [n, dept] { TModuleArtHooks::OpenInvArt(n->ArtClass, n->KindKey, n->TransKey, true, n->DocKey, dept()); };
  }
}

void TSalesTransTreeFrame::updateButtons(SalesTree::TTransNode* n) {
  const int k = n ? n->NodeKind : -1;
  btn_ViewArt->SetEnabled(bool(viewOf(n)));
  // The menu items follow the button, so the menu and the toolbar allow the same jump. With no
  // node selected the kind is -1 and every button set here is off.
  btn_Jump->SetEnabled(n && sttJumpKind(k) >= 0);
  mi_Jump->SetEnabled(btn_Jump->Enabled());
  mi_JumpNewFrame->SetEnabled(btn_Jump->Enabled());
  btn_AlternateTree->SetEnabled(sttIsInvKind(k) && bool(TInvTraceTreeHooks::ShowInvTransTree));
}

void TSalesTransTreeFrame::trv_MainChange(TObject*, TTreeNode* node) {
  // Runs on each change of selection. With no node the panel is cleared and the buttons are
  // switched off.
  auto* n = dynamic_cast<SalesTree::TTransNode*>(node);
  if (info_)
    info_->ShowNode(n);
  updateButtons(n);
}

void TSalesTransTreeFrame::trv_MainCreateNodeClass(TObject*, TTreeNodeClass& nodeClass) {
  nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new SalesTree::TTransNode(owner); };
}

void TSalesTransTreeFrame::btn_ViewArtClick(TObject*) {
  if (const std::function<void()> view = viewOf(SelectedNode()))
    view();
}

void TSalesTransTreeFrame::btn_JumpClick(TObject* Sender) {
  SalesTree::TTransNode* n = SelectedNode();
  const int targetKind = n ? sttJumpKind(n->NodeKind) : -1;
  if (targetKind < 0)
    return;
  // The key is copied because BuildTree frees the nodes, and n with them.
  const int target = n->Key;
  // Stores the clicked node in the present entry before leaving it, so that going back selects it
  // again.
  if (traceIndex_ >= 0) {
    traces_[size_t(traceIndex_)].SelKey = n->Key;
    traces_[size_t(traceIndex_)].SelKind = n->NodeKind;
  }
  // The menu item for a new window is told apart by the sender. It opens a separate frame with its
  // own trace, and this frame's tree and position stay as they are.
  if (Sender && Sender == static_cast<TObject*>(mi_JumpNewFrame)) {
    ShowNew(target, targetKind);
    return;
  }
  PushTrace(target, targetKind);
  BuildTree(target, targetKind);
}

void TSalesTransTreeFrame::btn_AlternateTreeClick(TObject*) {
  // Asks for the same conditions as the button, and also for a key, since the handler can be
  // called without the button's check.
  SalesTree::TTransNode* n = SelectedNode();
  if (n && sttIsInvKind(n->NodeKind) && n->Key > 0 && TInvTraceTreeHooks::ShowInvTransTree)
    TInvTraceTreeHooks::ShowInvTransTree(n->Key, false);
}

void TSalesTransTreeFrame::showTrace(int index) {
  // The selection is saved in the entry being left, before the position changes and the tree is
  // cleared.
  if (traceIndex_ >= 0)
    GetSelectedNodeId(traces_[size_t(traceIndex_)].SelKey, traces_[size_t(traceIndex_)].SelKind);
  traceIndex_ = index;
  // A copy, so the entry's values do not depend on the list while the tree is rebuilt. BuildTree
  // selects the start line, and the remembered node, if any, is selected after it.
  const SalesTree::TTraceRec rec = traces_[size_t(index)];
  BuildTree(rec.Key, rec.Kind);
  if (rec.SelKind >= 0)
    SelectNode(rec.SelKey, rec.SelKind);
}

void TSalesTransTreeFrame::btn_BackClick(TObject*) {
  if (traceIndex_ > 0)
    showTrace(traceIndex_ - 1);
}

void TSalesTransTreeFrame::btn_ForwardClick(TObject*) {
  // The last entry has nothing ahead of it. The cast keeps the comparison signed, so an empty list
  // gives -1 as its upper end.
  if (traceIndex_ >= 0 && traceIndex_ < int(traces_.size()) - 1)
    showTrace(traceIndex_ + 1);
}

void TSalesTransTreeFrame::btn_RefreshClick(TObject*) {
  if (traceIndex_ < 0)
    return;
  // The selection is taken before the rebuild frees the nodes. If that row is gone afterwards, the
  // selection BuildTree made stays. The trace itself is not changed.
  int key = 0, kind = -1;
  GetSelectedNodeId(key, kind);
  const SalesTree::TTraceRec rec = traces_[size_t(traceIndex_)];
  BuildTree(rec.Key, rec.Kind);
  if (kind >= 0)
    SelectNode(key, kind);
}

void TSalesTransTreeFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TChildFrame::FrameKeyDown(key, shift);
  // The buttons and menu items are passed in the order the kit expects for its keys, so their
  // order must not be changed here. The last entry closes the frame.
  TraceTreeKit::HandleKey(key, shift,
                          {btn_ViewArt, btn_Refresh, btn_Forward, btn_Back, btn_Jump, mi_JumpNewFrame,
                           [this] { btn_CloseClick(btn_Close); }});
}

void TSalesTransTreeFrame::WndProc(TMessage& message) {
  // Placeholders and groups count as no line, so the messages below answer 0 for them. The
  // messages handled here return without reaching the inherited handler.
  SalesTree::TTransNode* n = SelectedNode();
  if (n && !n->IsLine())
    n = nullptr;
  // A line's reports stand on its voucher line (inventory and sales main
  // lines have one) in the fiscal year of its document's date.
  auto report = [n](bool byGoods, int aggKind) {
    return n && TraceTreeKit::OpenLineReport(byGoods, aggKind, byGoods ? n->MatKey : n->ICKey, n->TransKey, n->DocDate)
               ? 1
               : 0;
  };
  switch (message.Msg) {
    case fmMatTrans: message.Result = report(true, 0); return;
    case fmMatDateLedger: message.Result = report(true, 4); return;
    case fmMatKey: message.Result = n ? n->MatKey : 0; return;
    case fmICTrans: message.Result = report(false, 0); return;
    case fmICDateLedger: message.Result = report(false, 4); return;
    case fmICKey: message.Result = n ? n->ICKey : 0; return;
    default: break;
  }
  TChildFrame::WndProc(message);
}

void RegisterSalesTransTree() {
  // Other modules open this tree through the hook, so they need not know the frame. Until this
  // runs, this module leaves the hook as it was. The frame that DoTree returns is not passed on.
  TInvTraceTreeHooks::ShowSalesTransTree = [](int lineKey, int lineKind) {
    TSalesTransTreeFrame::DoTree(lineKey, lineKind);
  };
}
