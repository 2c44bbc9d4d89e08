// The figures of the listed database, read-only, on four pages: its names
// and files, its key dates and the number of rows of its main tables. The
// server reads every figure in one request (AdminReqStatistics).
#pragma once

#include "admin/DbAdmin.h"
#include "platform/ui/Forms.h"

class TAdminClient;
class TButton;
class TLabel;
class TPageControl;
class TTabSheet;

// The text of payroll month m (1 the start) from the base year and the
// 0-based base month: "month-name year", empty for month 0 or year 0.
QString PayrollMonthText(int month, int baseYear, int baseMonth, bool christian);

class TDBStatDlg : public TForm {
  VIVUR_CLASS(TDBStatDlg)
 public:
  explicit TDBStatDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel *lbl_CompanyName = nullptr, *lbl_DBName = nullptr, *lbl_Files = nullptr;
  TPageControl* pc_Main = nullptr;
  TTabSheet *ts_Acc = nullptr, *ts_Inv = nullptr, *ts_Sales = nullptr, *ts_Wage = nullptr;
  TButton* btn_Close = nullptr;

  // Fills every label from the figures.
  void Fill(const QString& companyName, const QString& dbName, const TDBStatistics& st);
  // The value label of a figure ("ArtCount": lbl_ArtCount).
  TLabel* ValueLabel(const QString& name) const;
};

// Reads the figures of the database and shows them modally.
void ShowDBStatDlg(TAdminClient& client, const QString& companyName, const QString& dbName);
