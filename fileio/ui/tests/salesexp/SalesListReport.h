// A report screen over the sales transactions list's fields for the sales
// export's tests and benchmark: the list's table made and filled by the
// caller, its definition, and a frame with the goods in its grid.
#pragma once

#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/access/MdbFile.h"
#include "platform/db/DbConnection.h"
#include "ui/framework/ReportCDSFrame.h"

// The seasonal sales table of the Access file the methods write, with the
// columns the tests read.
inline const TMdbTableSpec& SalesAccessTable() {
  static const TMdbTableSpec table{QStringLiteral("Foroush_Detail"),
                                   {{"Radif", TMdbType::Long, 0},
                                    {"KalaCode", TMdbType::Text, 20},
                                    {"KalaKhadamatName", TMdbType::Text, 255},
                                    {"KharidarLastNameSherkatName", TMdbType::Text, 100},
                                    {"BargashtType", TMdbType::Byte, 0},
                                    {"HCKharidarTypeCode", TMdbType::Integer, 0},
                                    {"HCKharidarType1Code", TMdbType::Integer, 0},
                                    {"KharidarHozeh", TMdbType::Long, 0},
                                    {"StateCode", TMdbType::Integer, 0},
                                    {"CityCode", TMdbType::Long, 0},
                                    {"Sarjam", TMdbType::Bool, 0},
                                    {"Price", TMdbType::Double, 0},
                                    {"Shomareh", TMdbType::Long, 0},
                                    {"Fasl", TMdbType::Text, 20}}};
  return table;
}

inline void CreateSalesListTable(DbConnection& conn) {
  conn.execute(conn.dialect().expand(QStringLiteral(
      "create table _SalesTransesUnion (str_Key INTEGER, str_TransKind INTEGER, str_MatCode VARCHAR(100), "
      "str_MatName VARCHAR(100), str_MatOName VARCHAR(100), str_MatBarCode VARCHAR(100), str_MatParentKey INTEGER, "
      "str_MatLevel INTEGER, str_SArtSTRPrice3Sum {MONEY}, sart_DocKind INTEGER, sart_FFGeoLocCode VARCHAR(100), "
      "ab_IsFirm_Cust {BOOL}, ab_FirmKind_Cust INTEGER, art_Date {DATETIME}, art_Num INTEGER, "
      "cust_Name VARCHAR(100))")));
}

// The report's definition: the sales list's fields over a table the caller
// fills, read through the definition's table text under the number of the
// voucher-lines list, which the server lets the user read.
class TSalesListDD_DM : public TDataModule {
 public:
  explicit TSalesListDD_DM(TComponent* owner) : TDataModule(owner) {}
  QStringList DfmResources() const override {
    QString fields;
    const std::pair<const char*, const char*> defs[] = {{"str_Key", "dftInteger"},
                                                        {"str_TransKind", "dftInteger"},
                                                        {"str_MatCode", "dftWideString"},
                                                        {"str_MatName", "dftWideString"},
                                                        {"str_MatOName", "dftWideString"},
                                                        {"str_MatBarCode", "dftWideString"},
                                                        {"str_MatParentKey", "dftInteger"},
                                                        {"str_MatLevel", "dftInteger"},
                                                        {"str_SArtSTRPrice3Sum", "dftCurrency"},
                                                        {"sart_DocKind", "dftInteger"},
                                                        {"sart_FFGeoLocCode", "dftWideString"},
                                                        {"ab_IsFirm_Cust", "dftBoolean"},
                                                        {"ab_FirmKind_Cust", "dftInteger"},
                                                        {"art_Date", "dftDate"},
                                                        {"art_Num", "dftInteger"},
                                                        {"cust_Name", "dftWideString"}};
    for (const auto& [name, type] : defs) {
      const bool key =
          QLatin1String(name) == QLatin1String("str_Key") || QLatin1String(name) == QLatin1String("str_TransKind");
      fields += QStringLiteral("      item\n        DataType = %1\n        Kind = dfkData\n        FieldName = '%2'\n")
                    .arg(QLatin1String(type), QLatin1String(name));
      if (QLatin1String(type) == QLatin1String("dftWideString"))
        fields += QStringLiteral("        Size = 100\n");
      if (key)
        fields +=
            QStringLiteral("        AlwaysUsed = True\n        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]\n");
      fields += QStringLiteral("      end");
      fields += QLatin1String(name) == QLatin1String("cust_Name") ? QStringLiteral(">\n") : QStringLiteral("\n");
    }
    return {QStringLiteral("object SalesListDD_DM: TDataModule\n"
                           "  object dd_SalesList: TDataDef\n    _DataSetDef = dsd_SalesList\n    DDId = 109\n  end\n"
                           "  object dsd_SalesList: TDataSetDef\n    DSName = 'SalesListDS'\n"
                           "    TableName = '_Transes'\n    TableSQL = '_SalesTransesUnion'\n    Fields = <\n") +
            fields + QStringLiteral("  end\nend\n")};
  }
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_SalesList"))); }
};

// The report screen: goods code and name in its grid, rows in key order.
class TSalesListReport : public TReportCDSFrame {
 public:
  explicit TSalesListReport(TDataDef* dd)
      : TReportCDSFrame(std::make_unique<TReportParams>(dd, 961, 5, false, nullptr)) {}
  TZfdDBGrid* Grid = nullptr;

  void DoCreate() override {
    Grid = Create<TZfdDBGrid>(this);
    Grid->SetDataSetDef(DynCDS->GetDataSetDef());
    for (const char* name : {"str_MatCode", "str_MatName"})
      Grid->ZfdColumns(Grid->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(name));
    Grid->SetParent(this);
    Grid->SetAlign(alClient);
    DynCDS->RegisterFrame(this);
    TReportCDSFrame::DoCreate();
  }
  // Read without asking: the caller sets what the dialog would.
  TReportDlg* CreateReportDlg() override { return nullptr; }
  // A where clause for the rows read; none: all.
  QString Where;
  void ApplyParams() override {
    MainDSD->WhereClause = Where;
    MainDSD->OrderByClause = QStringLiteral("str_Key, str_TransKind");
  }
};
