// The definition module of the sales export methods: the list of methods
// (dd_SalesExpDefs, DDId 451), one method with its lines (dd_SingleSalesExpDefs,
// 452; the header only shown) and their print (dd_PrnSalesExpDefs, 452).
// The list's and the print's fields are copied from the one method's at
// creation, before that method's header is made read-only.
//
// A line's source field is a field of the sales transactions list, which
// the sales screens lend (SetSalesTransListFields); until they do, a line's
// field is shown by its name and the chooser offers nothing.
//
//   TSalesExportDD_DM& m = SalesExportDD();   // made on first use, one per process
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <utility>
#include <vector>

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;
class TWExpVars;

inline constexpr char SAccessFileDlgTitle[] = "Access انتخاب يک فايل";
inline constexpr char SAccessFileFilter[] = "Access Files (*.mdb)|*.mdb|Any File|*.*";
inline constexpr char SChooseTableCaption[] = "انتخاب يک جدول از فايل Access";
inline constexpr char SChooseTableTitle[] = "فهرست جداول";

// The exportable fields of the sales transactions list (visible, no row
// numbers, not excluded from use), as name and description.
using TSalesTransListFields = std::vector<std::pair<QString, QString>>;
// A later registration replaces the earlier one; an empty one withdraws it.
void SetSalesTransListFields(std::function<TSalesTransListFields()> source);
TSalesTransListFields SalesTransListFields();

class TSalesExportDD_DM : public TDataModule {
  VIVUR_CLASS(TSalesExportDD_DM)
 public:
  explicit TSalesExportDD_DM(TComponent* owner);
  ~TSalesExportDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef *dd_SalesExpDefs = nullptr, *dd_SingleSalesExpDefs = nullptr, *dd_PrnSalesExpDefs = nullptr;
  TDataSetDef *dsd_SalesExpDefs = nullptr, *dsd_SingleSalesExpDefs = nullptr, *dsd_SalesExpLines = nullptr,
              *dsd_PrnSalesExpDefs = nullptr, *dsd_PrnSalesExpLines = nullptr;

  void DataModuleCreate(TObject* Sender);
  void sed_FileNameEditBtnClick(TObject* Sender);
  void sed_TableNameEditBtnClick(TObject* Sender);
  void sel_ContentFieldDescEditBtnClick(TObject* Sender);
  void sel_ContentFieldDescCalc(TField* AField, TDDField* AFieldDef);
  void DateTimeDurFormatEditBtnClick(TObject* Sender);
  void sel_ContentTypeDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

  // The pick lists of a lines definition refilled from one method: the
  // columns of its Access table (raises with the file's or table's
  // failure) and its variables.
  static void FillDstFieldPickList(TDataSetDef* lines, const QString& fileName, const QString& tableName);
  static void FillExpVarPickList(TDataSetDef* lines, const QString& varsText);
};

TSalesExportDD_DM& SalesExportDD();
