// The chart frame's three settings dialogs: the chart's texts, the legend
// and the 3-D view. Every change goes into the chart at once; closing keeps
// what was changed.
#pragma once

#include "platform/chart/ChartData.h"
#include "platform/ui/Forms.h"

#include <utility>
#include <vector>

class TButton;
class TChart;
class TCheckBox;
class TColorBox;
class TComboBox;
class TLabel;
class TMemo;
class TPanel;
class TSpinEdit;
class TTrackBar;

// What the texts and the legend dialogs share: visibility, default or own
// position with an alignment, transparency, colour and font with a sample.
class TChartTextDlgBase : public TForm {
  VIVUR_CLASS(TChartTextDlgBase)
 public:
  TChartTextDlgBase(TComponent* owner, TChart* chart);
  QStringList DfmResources() const override;

  TCheckBox* cb_NonVisible = nullptr;
  TCheckBox* cb_DefaultPos = nullptr;
  TComboBox* cb_Pos = nullptr;
  TCheckBox* cb_Transparent = nullptr;
  TColorBox* clb_Color = nullptr;
  TButton* btn_Font = nullptr;
  TPanel* pnl_Sample = nullptr;
  TButton* btn_Close = nullptr;

  // The font dialog; tests answer it.
  virtual bool AskFont(TChartFont& font);

  // Any control changed: into the chart at once.
  void ControlClick(TObject* Sender);
  void btn_FontClick(TObject* Sender);

 protected:
  TChart* chart_;
  // Reads the edited part into the controls / writes the controls back.
  virtual void LoadControls() = 0;
  virtual void StoreControls() = 0;
  virtual TChartFont& EditedFont() = 0;
  void Reload();
  void ShowSample(const TChartFont& font, const QColor& back, bool transparent);
  // Position, transparency and colour apply to the edited part.
  void EnableFrameControls(bool enable);

 private:
  bool loading_ = false;
};

class TTitlesDlg : public TChartTextDlgBase {
  VIVUR_CLASS(TTitlesDlg)
 public:
  TTitlesDlg(TComponent* owner, TChart* chart, TChartTextPart part);
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  TComboBox* cb_SelectTitle = nullptr;
  TMemo* mm_Editor = nullptr;
  TChartTextPart Part() const;
  void cb_SelectTitleChange(TObject* Sender);

 protected:
  void LoadControls() override;
  void StoreControls() override;
  TChartFont& EditedFont() override;

 private:
  TChartTextPart startPart_;
};

class TLegendDlg : public TChartTextDlgBase {
  VIVUR_CLASS(TLegendDlg)
 public:
  TLegendDlg(TComponent* owner, TChart* chart);
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  TCheckBox* cb_OutOfChartRect = nullptr;

 protected:
  void LoadControls() override;
  void StoreControls() override;
  TChartFont& EditedFont() override;
};

class TThreeDDlg : public TForm {
  VIVUR_CLASS(TThreeDDlg)
 public:
  TThreeDDlg(TComponent* owner, TChart* chart);
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  TTrackBar *tb_Zoom = nullptr, *tb_Rotation = nullptr, *tb_Elevation = nullptr, *tb_Perspective = nullptr;
  TSpinEdit *se_Zoom = nullptr, *se_Rotation = nullptr, *se_Elevation = nullptr, *se_Perspective = nullptr;
  TCheckBox* chb_Ortogonal = nullptr;
  TSpinEdit* se_OrthDegree = nullptr;
  TSpinEdit* se_Depth = nullptr;
  TSpinEdit* se_TextZoom = nullptr;

  // A track bar moves its spin edit; a spin edit moves its track bar and
  // goes into the chart.
  void TrackChange(TObject* Sender);
  void SpinChange(TObject* Sender);

 private:
  std::vector<std::pair<TTrackBar*, TSpinEdit*>> pairs() const;
  void store();
  void enableAngles();
  TChart* chart_;
  bool loading_ = false;
};

void ExecuteTitlesDlg(TComponent* owner, TChart* chart, TChartTextPart part);
void ExecuteLegendDlg(TComponent* owner, TChart* chart);
void ExecuteThreeDDlg(TComponent* owner, TChart* chart);
