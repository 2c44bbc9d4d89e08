// The accounting client's login dialog: the base dialog with a requested
// level for each of the five software kinds, and the local mode, in which
// the dialog is never shown and always logs in to the local system.
#pragma once

#include "client/ui/LoginDlgs.h"

class TComboBox;
class TGroupBox;
class TPanel;

inline constexpr char SPeloHintFirst[] =
    "اين نرمافزار مجهز به سيستم مالي ولکا اروا VQ است. در صورت تمايل به استفاده از اين سيستم، اين محاوره را لغو "
    "كنيد و گزينه مناسب را از منوي سيستم انتخاب نماييد.";
inline constexpr char SPeloHintChangeDB[] =
    "اين نرمافزار مجهز به سيستم مالي ولکا اروا VQ است. در صورت تمايل به استفاده از اين سيستم، اين محاوره را لغو "
    "كنيد و با انتخاب گزينه \"قطع اتصال از سرور\" از منوي سيستم، ابتدا اتصال فعلي را قطع نماييد.";

class TAccLoginForm : public TLoginForm {
  VIVUR_CLASS(TAccLoginForm)
 public:
  explicit TAccLoginForm(TComponent* owner);
  void AfterConstruction() override;

  TGroupBox* gb_Options = nullptr;
  TLabel* lbl_SW[5] = {};
  TComboBox* cb_SW[5] = {};  // cb_Acc, cb_CFC, cb_Inv, cb_Biz, cb_Wage
  TPanel* pnl_PeloHint = nullptr;
  TLabel* lbl_PeloHint = nullptr;

  QString GetDBName() override;
  void SetDBName(const QString& name) override;
  void ReadRequestLevels(TRequestEval* eval) override;
  void WriteRequestLevels(TRequestEval* eval) override;
  TModalResult ShowLoginModal() override;

 private:
  bool localMode() const;
};
