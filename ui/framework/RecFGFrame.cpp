/*
 * Shows one database row as a caption and value grid, by turning a dataset definition into a
 * query. LoadRecord copies the definition, lets PrepareDef adjust the copy, has BuildColumns fill
 * the select list, the group-by list and the grid rows in one pass, then opens RecCDS by key and
 * binds it to the grid. TABInfoFrame adds fixed titles and a button that passes the loaded key to
 * an opener shared by the whole process. AfterConstruction creates the controls, so it must have
 * run before LoadRecord.
 */
#include "ui/framework/RecFGFrame.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdFieldGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/OrvaDSP.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"

VIVUR_DEFINE_CLASS(TRecFGFrame, TFrame, nullptr,
                   [](TClassBuilder<TRecFGFrame>& b) { b.MemberField("fg_Rec", &TRecFGFrame::fg_Rec); })

VIVUR_DEFINE_CLASS(TABInfoFrame, TRecFGFrame, nullptr, [](TClassBuilder<TABInfoFrame>& b) {
  b.MemberField("btn_ABRel", &TABInfoFrame::btn_ABRel);
  b.Method("btn_ABRelClick", &TABInfoFrame::btn_ABRelClick);
})

namespace {

constexpr int kColWidth = 250;

// A function-local static is built on first use, so the opener can be installed even during
// another unit's static initialisation.
TABRelatedOpener& relatedOpener() {
  static TABRelatedOpener opener;
  return opener;
}

bool isNumeric(TDDFieldDataType t) { return t == dftCurrency || t == dftBCD || t == dftFloat; }
bool isMemo(TDDFieldDataType t) { return t == dftMemo || t == dftAnsiMemo; }

}  // namespace

TRecFGFrame::TRecFGFrame(TComponent* owner) : TFrame(owner), RecCDS(std::make_unique<TOrvaCDS>()) {}

// Defined here, where TOrvaCDS is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
TRecFGFrame::~TRecFGFrame() = default;

void TRecFGFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  fg_Rec = Create<TZfdFieldGrid>(this);
  fg_Rec->SetName(QStringLiteral("fg_Rec"));
  fg_Rec->SetParent(this);
  fg_Rec->SetAlign(alClient);
  fg_Rec->SetDefaultColWidth(kColWidth);
  DataSource = Create<TDataSource>(this);
  DataSource->SetName(QStringLiteral("DataSource"));
}

// Found turns true only after the query has returned a row; an earlier exit leaves it false, with
// RecKey already set to the requested key.
void TRecFGFrame::LoadRecord(TDataSetDef* dsd, int key) {
  RecKey = key;
  Found = false;
  if (key <= 0 || !dsd)
    return;
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("The application object is missing"));
  RecCDS->Close();
  RecCDS->ProviderName = QString::fromLatin1(FreeCmdDPName);
  RecCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  RecCDS->Host = app;
  RecCDS->PacketRecords = -1;

  if (def_)
    def_->Free();
  // The copy belongs to the frame, so a PrepareDef override can change it without touching the
  // caller's definition.
  def_ = dsd->NewDataSetDef(this);
  def_->CopyFrom(dsd, false);
  PrepareDef();
  fg_Rec->Fields()->Clear();
  fg_Rec->SetDataSetDef(def_);
  // BuildColumns takes a key only while KeyFieldName is empty, so a name left from an earlier load
  // would keep the old key expression in use.
  KeyFieldName.clear();
  SelectList.clear();
  GroupByList.clear();
  BuildColumns();
  if (KeyFieldName.isEmpty() || SelectList.isEmpty())
    return;

  // One arg call inserts all three texts and does not scan them again, so a percent sign inside an
  // SQL expression survives. The key value itself travels as a parameter.
  QString sql = QStringLiteral("%1 from %2 where %3 = ?").arg(SelectList, GetFromText(), keyExpr_);
  if (!GroupByList.isEmpty())
    sql += QStringLiteral(" group by ") + GroupByList;
  RecCDS->CommandText = sql;
  RecCDS->Params().Clear();
  RecCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("Key")).Value = key;
  RecCDS->Open();
  Found = !RecCDS->IsEmpty();
  DataSource->SetDataSet(RecCDS.get());
  fg_Rec->SetDataSource(DataSource);
  fg_Rec->RefreshRows();
}

void TRecFGFrame::BuildColumns() {
  QStringList select, groupBy;
  bool anyAggregate = false;
  TDDFields* fields = def_->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    // The first in-key field wins. It is noted before AcceptField is asked, so a hidden or
    // rejected key field can still select the row.
    if (KeyFieldName.isEmpty() && (f->ProviderFlags & pfInKey)) {
      KeyFieldName = f->FieldName;
      // A select list's alias is not a column the WHERE of every backend knows.
      keyExpr_ = f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr;
    }
    if (!AcceptField(f))
      continue;
    select << (f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr + QStringLiteral(" as ") + f->FieldName);
    AddGridField(f);
    // With a plain field Name and an aggregate Total whose expression is sum(x), the select list
    // becomes "Name, sum(x) as Total" and the group-by list "Name". Group-by entries use the bare
    // expression, without the alias.
    if (f->Kind() == dfkAggregate)
      anyAggregate = true;
    else
      groupBy << (f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr);
  }
  SelectList = select.join(QStringLiteral(", "));
  // Without an aggregate every row is its own group.
  GroupByList = anyAggregate ? groupBy.join(QStringLiteral(", ")) : QString();
}

void TRecFGFrame::AddGridField(TDDField* field) {
  auto* row = static_cast<TZFGField*>(fg_Rec->Fields()->Add());
  row->SetFieldName(field->FieldName);
  row->SetCaption(field->Desc.isEmpty() ? field->FieldName : field->Desc);
  row->SetFieldDesc(field->Desc);
  if (isNumeric(field->DataType()))
    row->SetAlignment(taRightJustify);
  if (isMemo(field->DataType()))
    row->SetHeight(fg_Rec->DefaultRowHeight() * 3);
}

// A field that carries an id passes even when its usage is print-only or none, but it must still
// be visible, of data or aggregate kind, and neither blob nor binary. The event runs last and can
// overturn either answer.
bool TRecFGFrame::AcceptField(TDDField* field) {
  const TDDFieldKind kind = field->Kind();
  const bool carriesId = field->UnitRelation() == urUsedForCurrId || field->UnitRelation() == urUsedForUnitId;
  const TDDFieldDataType type = field->DataType();
  bool accept = (kind == dfkData || kind == dfkAggregate) && field->Visible &&
                (carriesId || (field->UsageCtrl != ducPrnOnly && field->UsageCtrl != ducNone)) && type != dftBlob &&
                type != dftBinary;
  if (OnAcceptField)
    OnAcceptField(this, field, accept);
  return accept;
}

// TableSQL, when set, takes the place of the table name. Joins follow in collection order, since a
// later clause may refer to a table joined earlier.
QString TRecFGFrame::GetFromText() {
  QString from = def_->TableSQL.isEmpty() ? def_->TableName : def_->TableSQL;
  TDSDJoinTables* joins = def_->JoinTables();
  for (int i = 0; i < joins->Count(); ++i)
    from += QLatin1Char(' ') + joins->Items(i)->GetJoinClause();
  return from;
}

// ---- the address-book form ----

void TABInfoFrame::AfterConstruction() {
  TRecFGFrame::AfterConstruction();
  fg_Rec->TitleCaptions()->Clear();
  fg_Rec->TitleCaptions()->Add(QString::fromUtf8("فیلدهای دفتر تلفن و نشانی"));
  fg_Rec->TitleCaptions()->Add(QString::fromUtf8("محتوي"));
  btn_ABRel = Create<TSpeedButton>(this);
  btn_ABRel->SetName(QStringLiteral("btn_ABRel"));
  btn_ABRel->SetParent(this);
  btn_ABRel->SetAlign(alBottom);
  btn_ABRel->SetHeight(26);
  btn_ABRel->SetCaption(QString::fromUtf8("روابط با سایر سطرهای دفتر تلفن و نشانی"));
  btn_ABRel->OnClick = [this](TObject* s) { btn_ABRelClick(s); };
  // The opener is tested once, at construction: installing one later does not enable a button that
  // already exists.
  btn_ABRel->SetEnabled(bool(relatedOpener()));
}

void TABInfoFrame::btn_ABRelClick(TObject*) {
  if (!relatedOpener() || !Found)
    return;
  // When the definition yields no such column the opener still runs, with an empty name.
  TField* name = RecCDS->FindField(QStringLiteral("ab_SurnameFirm"));
  relatedOpener()(RecKey, name ? name->AsString() : QString());
}

void SetABRelatedOpener(TABRelatedOpener opener) { relatedOpener() = std::move(opener); }
