inherited ChildFrame: TZpdPreviewFrame
  Width = 640
  Height = 480
  object tb_Preview: TToolBar
    Left = 0
    Top = 26
    Width = 640
    Height = 24
    Align = alTop
    AutoSize = True
    Flat = True
    ShowCaptions = True
    ShowHint = True
    TabOrder = 1
    object btn_ZoomIn: TToolButton
      Caption = '+'
      Hint = 'درشت تر (+)'
      OnClick = btn_ZoomInClick
    end
    object btn_ZoomFit: TToolButton
      Caption = '*'
      Hint = 'ملاحظه كل صفحه كاغذ (*)'
      Grouped = True
      OnClick = btn_ZoomFitClick
    end
    object btn_Zoom100: TToolButton
      Caption = '1:1'
      Hint = 'اندازه واقعي (/)'
      Grouped = True
      OnClick = btn_Zoom100Click
    end
    object btn_ZoomToWidth: TToolButton
      Caption = '↔'
      Hint = 'ملاحظه كل عرض صفحه كاغذ'
      Grouped = True
      OnClick = btn_ZoomToWidthClick
    end
    object btn_ZoomOut: TToolButton
      Caption = '-'
      Hint = 'ريزتر (-)'
      OnClick = btn_ZoomOutClick
    end
    object btn_LastPage: TToolButton
      Caption = '«'
      Hint = 'آخرين صفحه (Ctrl+End)'
      OnClick = btn_LastPageClick
    end
    object btn_NextPage: TToolButton
      Caption = '‹'
      Hint = 'صفحه بعد (Ctrl+PgDn)'
      OnClick = btn_NextPageClick
    end
    object btn_PreviousPage: TToolButton
      Caption = '›'
      Hint = 'صفحه قبل (Ctrl+PgUp)'
      OnClick = btn_PreviousPageClick
    end
    object btn_FirstPage: TToolButton
      Caption = '»'
      Hint = 'اولين صفحه (Ctrl+Home)'
      OnClick = btn_FirstPageClick
    end
    object btn_Goto: TToolButton
      Caption = '#'
      Hint = 'ملاحظه صفحه دلخواه (Ctrl+G)'
      OnClick = btn_GotoClick
    end
    object btn_PrintSetup: TToolButton
      Caption = 'تنظيم'
      Hint = 'تنظيم چاپگر'
      Enabled = False
      OnClick = btn_PrintSetupClick
    end
    object btn_Print: TToolButton
      Caption = 'چاپ'
      Hint = 'چاپ (Ctrl+P)'
      DropdownMenu = menu_Print
      Enabled = False
      Style = tbsDropDown
      OnClick = btn_PrintClick
    end
    object btn_SaveReport: TToolButton
      Caption = 'ذخيره'
      Hint = 'ذخيره گزارش در يك فايل'
      Enabled = False
      OnClick = btn_SaveReportClick
    end
    object btn_LoadReport: TToolButton
      Caption = 'فراخواني'
      Hint = 'فراخواني گزارش از يك فايل'
      Enabled = False
      OnClick = btn_LoadReportClick
    end
    object Separator4: TToolButton
      Style = tbsSeparator
      Visible = False
    end
    object btn_Exit: TToolButton
      Caption = 'خروج'
      Hint = 'خروج (Esc)'
      Visible = False
      OnClick = btn_ExitClick
    end
    object btn_SendEmail: TToolButton
      Caption = 'Email'
      Hint = 'تشکیل (و ارسال) Email'
      Enabled = False
      OnClick = btn_SendEmailClick
    end
  end
  object StatusBar: TStatusBar
    Left = 0
    Top = 456
    Width = 640
    Height = 24
    Align = alBottom
    Panels = <
      item
        Width = 100
      end
      item
        Width = 40
      end
      item
        Width = 110
      end
      item
        Width = 50
      end>
    object TheGuage: TProgressBar
      Left = 144
      Top = 4
      Width = 106
      Height = 16
      TabOrder = 0
    end
  end
  object BRPreview: TBRPreview
    Left = 0
    Top = 50
    Width = 640
    Height = 406
    Align = alClient
    TabOrder = 2
    OnPageAvailable = BRPreviewPageAvailable
    OnProgressUpdate = BRPreviewProgressUpdate
    OnStatMsg = BRPreviewStatMsg
  end
  object menu_Print: TPopupMenu
    OnPopup = menu_PrintPopup
    object mi_Print: TMenuItem
      Caption = 'چاپ'
      ShortCut = 16464
      OnClick = btn_PrintClick
    end
    object mi_PrintCurPage: TMenuItem
      Caption = 'چاپ صفحه جاري'
      OnClick = mi_PrintCurPageClick
    end
  end
end
