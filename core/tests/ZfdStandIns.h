// Designable controls as the dynamic dataset binds them, over the platform's
// data-aware controls (the designable control library stands in here), and
// a small definition module read from DFM text: masters with their lines.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace zfdstub {

// What every stand-in records of its binding.
struct DefState {
  // Kept as a plain pointer and never deleted here; the definition must outlive its use by the
  // control.
  TDataSetDef* def = nullptr;
  QString fieldName, xml;
  TZfdAggOp aggOp = aoNone;
  TDDField* fieldDef = nullptr;
  QString hint;
  // SetDefReadOnly can switch readOnly both ways, but choicesOnly can only be turned on.
  bool readOnly = false, choicesOnly = false;
  // Counts the calls of BindData, so a test can tell a control bound once from one bound again or
  // not at all.
  int binds = 0;
};

// Joins a platform control to the interface the dynamic dataset binds through. Base supplies the
// real control and Kind the answer to ZfdCtrlKind, so a new control kind usually needs only
// another alias below.
template <class Base, TZfdCtrlKind Kind>
class TStub : public Base, public IZfdDefCtrl {
 public:
  explicit TStub(TComponent* owner) : Base(owner) {}
  // Public because tests fill it directly: xml and aggOp have no setter and must be written here
  // before binding, while the other values can be read back afterwards.
  DefState st;
  TZfdCtrlKind ZfdCtrlKind() const override { return Kind; }
  TDataSetDef* DefDataSetDef() const override { return st.def; }
  void SetDefDataSetDef(TDataSetDef* d) override { st.def = d; }
  QString DefFieldName() const override { return st.fieldName; }
  void SetDefFieldName(const QString& n) override { st.fieldName = n; }
  QString DefXMLData() const override { return st.xml; }
  TZfdAggOp DefAggOp() const override { return st.aggOp; }
  void SetDefFieldDef(TDDField* f) override { st.fieldDef = f; }
  void SetEllipsisHint(const QString& h) override { st.hint = h; }
  void SetDefReadOnly(bool v) override { st.readOnly = v; }
  void SetChoicesOnly() override { st.choicesOnly = true; }
  void BindData(TDataSource* src, const QString& field) override {
    ++st.binds;
    // Decided at compile time for each Base. A control without SetDataField has the call counted
    // and nothing else done, which lets one template serve data-aware and plain controls.
    if constexpr (requires(Base b) { b.SetDataField(field); }) {
      Base::SetDataSource(src);
      Base::SetDataField(field);
    }
  }
};

using TZfdDBEdit = TStub<TDBEdit, TZfdCtrlKind::DBEdit>;
using TZfdDBText = TStub<TDBText, TZfdCtrlKind::DBText>;
using TZfdDBComboBox = TStub<TDBComboBox, TZfdCtrlKind::DBComboBox>;
using TZfdDBMemo = TStub<TDBMemo, TZfdCtrlKind::DBMemo>;
using TZfdCheckListBox = TStub<TPanel, TZfdCtrlKind::CheckListBox>;
using TZfdDBLookupComboBox = TStub<TDBLookupComboBox, TZfdCtrlKind::DBLookupComboBox>;

// Adds the content id and the virtual field that a label can stand for.
class TZfdLabel : public TStub<TLabel, TZfdCtrlKind::Label> {
 public:
  using TStub::TStub;
  // Set directly by the test; the dataset only reads it, through DefContentId.
  int contentId = 0;
  TVirtualField* vf = nullptr;
  int DefContentId() const override { return contentId; }
  void SetVirtualField(TDataDef*, TVirtualField* f) override {
    vf = f;
    // A null field clears the stored pointer but leaves the caption as it was.
    if (f) SetText(f->Desc);
  }
};

// A column with no platform column behind it: setters only record what they were given, for a test
// to read.
class TZfdColumn : public TObject, public IZfdDefColumn {
 public:
  QString designName, dataField, xml;
  // Used can only go from false to true, through SetUsedOnce; ellipsis and enabled follow the
  // value passed in.
  bool used = false, ellipsis = false, enabled = true;
  TDDField* fieldDef = nullptr;
  QStringList pickList;
  QString DesignFieldName() const override { return designName; }
  void SetDesignFieldName(const QString& n) override { designName = n; }
  QString DefXMLData() const override { return xml; }
  bool UsedOnce() const override { return used; }
  void SetUsedOnce() override { used = true; }
  void SetDataFieldName(const QString& n) override { dataField = n; }
  void SetDefFieldDef(TDDField* f) override { fieldDef = f; }
  void SetPickList(const QStringList& items) override { pickList = items; }
  void SetEllipsisButton(bool on) override { ellipsis = on; }
  void SetDefEnabled(bool on) override { enabled = on; }
};

// Grid stand-in over a platform control that shows the bound rows as text.
template <class Base>
class TZfdGridOver : public Base, public IZfdDefGrid {
 public:
  explicit TZfdGridOver(TComponent* owner) : Base(owner) {}
  TDataSetDef* def = nullptr;
  TDataSource* source = nullptr;
  int binds = 0;
  // The last column passed in; not owned.
  IZfdDefColumn* selected = nullptr;
  // Each column is its own heap object, so pointers from AddColumn and DefColumn stay valid when
  // the vector grows. They end with the grid.
  std::vector<std::unique_ptr<TZfdColumn>> columns;
  void SelectColumnField(IZfdDefColumn* c) override { selected = c; }
  TZfdColumn* AddColumn(const QString& name) {
    columns.push_back(std::make_unique<TZfdColumn>());
    columns.back()->designName = name;
    return columns.back().get();
  }
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  int DefColumnCount() const override { return int(columns.size()); }
  // The index is not checked: it must be from 0 to DefColumnCount() - 1.
  IZfdDefColumn* DefColumn(int i) const override { return columns[size_t(i)].get(); }
  // Notes the source and counts the call without passing either on to Base. The field name is
  // ignored because each column has its own.
  void BindData(TDataSource* src, const QString&) override {
    ++binds;
    source = src;
  }
};

// A column of the data grid stand-in: the designed name and the platform column.
class TZfdGridColumn : public TZfdColumn {
 public:
  // Must be set before SetDataFieldName or SetPickList, which use it without a check.
  // TZfdDBGrid::AddColumn sets it as it creates the pair, so make these columns there and not by
  // hand.
  TColumn* column = nullptr;
  void SetDataFieldName(const QString& n) override {
    // The base class keeps the name for tests to read; the platform column then gets the same
    // name, so the grid shows that field.
    TZfdColumn::SetDataFieldName(n);
    column->SetFieldName(n);
  }
  void SetPickList(const QStringList& items) override {
    TZfdColumn::SetPickList(items);
    // Clearing first makes a second list replace the earlier one instead of adding to it.
    column->PickList()->Clear();
    for (const QString& i : items) column->PickList()->Add(i);
  }
};

// The designable data grid over the platform's data grid.
class TZfdDBGrid : public TDBGrid, public IZfdDefGrid {
 public:
  explicit TZfdDBGrid(TComponent* owner) : TDBGrid(owner) {}
  TDataSetDef* def = nullptr;
  std::vector<std::unique_ptr<TZfdGridColumn>> columns;
  TZfdGridColumn* AddColumn(const QString& name, const QString& caption) {
    auto c = std::make_unique<TZfdGridColumn>();
    c->designName = name;
    c->column = static_cast<TColumn*>(Columns()->Add());
    c->column->Title()->SetCaption(caption);
    columns.push_back(std::move(c));
    // The local pointer was emptied by the move above, so the address has to come from the vector.
    return columns.back().get();
  }
  TDataSetDef* DefDataSetDef() const override { return def; }
  void SetDefDataSetDef(TDataSetDef* d) override { def = d; }
  int DefColumnCount() const override { return int(columns.size()); }
  IZfdDefColumn* DefColumn(int i) const override { return columns[size_t(i)].get(); }
  // Only the source is set at grid level; the fields arrive column by column through
  // SetDataFieldName.
  void BindData(TDataSource* src, const QString&) override { SetDataSource(src); }
};

// The definitions of the tests as a definition module read from its text.
class TTstDD_DM : public TDataModule {
 public:
  explicit TTstDD_DM(TComponent* owner) : TDataModule(owner) {}
  // Hands the definition text over as the module's only resource, so the components come from
  // Text() and not from code.
  QStringList DfmResources() const override { return {Text()}; }
  // The component is found by its object name in the text and cast without a check. Renaming or
  // retyping an object there means changing these three getters too.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Mst"))); }
  TDataSetDef* mst() const { return static_cast<TDataSetDef*>(FindComponent(QStringLiteral("dsd_Mst"))); }
  TDataSetDef* lines() const { return static_cast<TDataSetDef*>(FindComponent(QStringLiteral("dsd_Lines"))); }
  // Two linked definitions: each line's l_MstNum takes the master's m_Num, and both tables have a
  // generated number as key. dd_Mst names dsd_Mst before that object appears, so references must
  // be resolved after reading. Non-Latin captions are written as decimal character codes:
  // #1603#1583 is the letter kaf followed by dal. The two BoolDisplayVals words are parted by a
  // semicolon.
  static QString Text() {
    return QStringLiteral(R"(object TstDD_DM: TDataModule
  object dd_Mst: TDataDef
    _DataSetDef = dsd_Mst
    DDId = 501
  end
  object dsd_Mst: TDataSetDef
    Desc = 'Masters'
    DSName = 'MstDS'
    TableName = '_TstMst'
    OrderByClause = 'm_Code'
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'm_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = #1603#1583
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'm_Code'
        Required = True
      end
      item
        Desc = #1606#1575#1605
        DataType = dftWideString
        Size = 40
        Kind = dfkData
        FieldName = 'm_Name'
      end
      item
        DataType = dftBoolean
        Kind = dfkData
        FieldName = 'm_Active'
        BoolDisplayVals = #1576#1604#1607';'#1582#1610#1585
        EditStyle = desPickListOnly
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'm_Marks'
        EditStyle = desCheckList
      end
      item
        DataType = dftCode
        Size = 20
        Kind = dfkData
        FieldName = 'm_Acc'
        EditStyle = desEllipsis
      end
      item
        Desc = #1605#1585#1580#1593
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'm_Ref'
        AutoGenerateValue = arDefault
        Required = True
      end>
  end
  object dsd_Lines: TDataSetDef
    Desc = 'Lines'
    DSName = 'LinesDS'
    TableName = '_TstLines'
    OrderByClause = 'l_Num'
    MasterDataSetDef = dsd_Mst
    Fields = <
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'l_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'l_MstNum'
        MasterFieldName = 'm_Num'
      end
      item
        Desc = #1588#1585#1581
        DataType = dftWideString
        Size = 40
        Kind = dfkData
        FieldName = 'l_Desc'
      end
      item
        Desc = #1605#1602#1583#1575#1585
        DataType = dftInteger
        Kind = dfkData
        FieldName = 'l_Qty'
      end>
  end
end
)");
  }
};

}  // namespace zfdstub
