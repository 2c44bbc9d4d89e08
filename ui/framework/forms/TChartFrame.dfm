inherited ChildFrame: TChartFrame
  Width = 760
  Height = 480
  inherited pnl_Top: TNoScalePanel
    inherited btn_Close: TSpeedButton
      Hint = 'خروج از اين صفحه (Ctrl+F4)'
    end
  end
  object tb_Main: TToolBar
    Left = 0
    Top = 26
    Width = 760
    Height = 24
    Align = alTop
    ShowCaptions = True
    ShowHint = True
    TabOrder = 1
    object tb_Open: TToolButton
      Caption = 'باز'
      Hint = 'فراخواني نمودار ذخيره شده قبلي'
      OnClick = tb_OpenClick
    end
    object tb_Save: TToolButton
      Caption = 'ذخيره'
      Hint = 'ذخيره كردن نمودار'
      OnClick = tb_SaveClick
    end
    object tb_Print: TToolButton
      Caption = 'چاپ'
      Hint = 'چاپ نمودار'
      OnClick = tb_PrintClick
    end
    object tb_Copy: TToolButton
      Caption = 'کپي'
      Hint = 'کپي کردن نمودار در Clipboard'
      OnClick = tb_CopyClick
    end
    object tb_3d: TToolButton
      Caption = '3D'
      Style = tbsCheck
      Hint = 'نمايش 3 بعدي نمودار'
      OnClick = tb_3dClick
    end
    object tb_ColorEach: TToolButton
      Caption = 'رنگي'
      Style = tbsCheck
      Hint = 'رنگي کردن قطعات در نمودار'
      OnClick = tb_ColorEachClick
    end
    object tb_Marks: TToolButton
      Caption = 'مارک'
      Style = tbsCheck
      Hint = 'نمايش مارکها'
      OnClick = tb_MarksClick
    end
    object tb_GrayScale: TToolButton
      Caption = 'سياه'
      Style = tbsCheck
      Hint = 'نمايش سياه و سفيد'
      OnClick = tb_GrayScaleClick
    end
    object tb_Normal: TToolButton
      Caption = 'عادي'
      Style = tbsCheck
      Grouped = True
      Down = True
      Hint = 'حالت عادي نشانگر'
      OnClick = tb_PointerModeClick
    end
    object tb_Rotate: TToolButton
      Caption = 'چرخش'
      Style = tbsCheck
      Grouped = True
      Hint = 'حالت چرخاندن نمودار'
      OnClick = tb_PointerModeClick
    end
    object tb_Move: TToolButton
      Caption = 'حرکت'
      Style = tbsCheck
      Grouped = True
      Hint = 'حالت حرکت نمودار'
      OnClick = tb_PointerModeClick
    end
    object tb_Title: TToolButton
      Caption = 'عناوين'
      Hint = 'تنظيمات مربوط به عناوين'
      OnClick = tb_TitleClick
    end
    object tb_Ledgend: TToolButton
      Caption = 'فهرست'
      Hint = 'تنظيمات مربوط به فهرست نمودار'
      OnClick = tb_LedgendClick
    end
    object tb_3DOptions: TToolButton
      Caption = '3 بعدي'
      Hint = 'تنظيمات مربوط به 3 بعدي'
      OnClick = tb_3DOptionsClick
    end
    object tb_ChartEdit: TToolButton
      Caption = 'تنظيمات'
      Hint = 'تنظيمات دلخواه نمودار'
      OnClick = tb_ChartEditClick
    end
  end
  object ChartPageNavigator1: TChartPageNavigator
    Left = 0
    Top = 50
    Width = 760
    Height = 26
    Align = alTop
    TabOrder = 2
  end
  object pn_left: TPanel
    Left = 580
    Top = 76
    Width = 180
    Height = 404
    Align = alRight
    BevelOuter = bvNone
    Constraints.MaxWidth = 450
    Constraints.MinWidth = 150
    TabOrder = 3
    object tb_ChartList: TToolBar
      Left = 0
      Top = 0
      Width = 180
      Height = 24
      Align = alTop
      ShowCaptions = True
      ShowHint = True
      TabOrder = 0
      object tb_Add: TToolButton
        Caption = '+'
        Hint = 'افزودن يک سري داده جديد'
        OnClick = tb_AddClick
      end
      object tb_delete: TToolButton
        Caption = '-'
        Hint = 'حذف سري داده تحت مکان نما'
        OnClick = tb_deleteClick
      end
      object tb_up: TToolButton
        Caption = '▲'
        Hint = 'انتقال سري داده به بالا'
        OnClick = tb_upClick
      end
      object tb_down: TToolButton
        Caption = '▼'
        Hint = 'انتقال سري داده به پايين'
        OnClick = tb_downClick
      end
      object tb_edit: TToolButton
        Caption = '...'
        Hint = 'تنظيمات سري داده تحت مکان نما'
        OnClick = tb_editClick
      end
      object tb_SeriesTitle: TToolButton
        Caption = 'نام'
        Hint = 'اصلاح نام سري داده تحت مکان نما'
        OnClick = tb_SeriesTitleClick
      end
    end
    object ChartsListBox: TChartListBox
      Left = 0
      Top = 24
      Width = 180
      Height = 140
      Align = alTop
      TabOrder = 1
      OnClick = ChartsListBoxClick
    end
    object sb_Gallery: TScrollBox
      Left = 0
      Top = 164
      Width = 180
      Height = 240
      Align = alClient
      TabOrder = 2
      OnResize = sb_GalleryResize
      object ChartGalleryPanel: TChartGalleryPanel
        Left = 0
        Top = 0
        Width = 160
        Height = 240
      end
    end
  end
  object spl_Left: TSplitter
    Left = 577
    Top = 76
    Width = 3
    Height = 404
    Align = alRight
  end
  object pc_ChartData: TPageControl
    Left = 0
    Top = 76
    Width = 577
    Height = 404
    ActivePage = ts_Chart
    Align = alClient
    TabOrder = 4
    object ts_Chart: TTabSheet
      Caption = 'نمايش نمودار'
      object Chart: TChart
        Left = 0
        Top = 0
        Width = 569
        Height = 376
        Align = alClient
      end
    end
    object ts_Data: TTabSheet
      Caption = 'نمايش اطلاعات'
      object ChartGrid1: TChartGrid
        Left = 0
        Top = 0
        Width = 569
        Height = 376
        Align = alClient
      end
    end
  end
  inherited FloatFormSpec: TFormSpec
  end
end
