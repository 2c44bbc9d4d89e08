object LoginForm: TLoginForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'اتصال به رايانه سرور'
  ClientHeight = 340
  ClientWidth = 440
  BiDiMode = bdRightToLeft
  ParentBiDiMode = False
  Position = poScreenCenter
  ActiveControl = trv_DBs
  OnCloseQuery = FormCloseQuery
  object lbl_Server: TLabel
    Left = 340
    Top = 14
    Width = 90
    Height = 16
    Caption = 'نام رايانه سرور'
  end
  object edt_Server: TEdit
    Left = 130
    Top = 10
    Width = 200
    Height = 24
    BiDiMode = bdLeftToRight
    ParentBiDiMode = False
    TabOrder = 0
    OnChange = edt_ServerChange
  end
  object btn_SelectServer: TButton
    Left = 60
    Top = 10
    Width = 64
    Height = 25
    Hint = 'انتخاب رايانه اجراكننده سرور'
    Caption = 'انتخاب'
    ShowHint = True
    TabOrder = 1
    Visible = False
    OnClick = btn_SelectServerClick
  end
  object btn_Refresh: TButton
    Left = 10
    Top = 10
    Width = 110
    Height = 25
    Hint = 'اخذ فهرست سيستمهاي اطلاعاتي موجود در سرور'
    Caption = 'اخذ فهرست'
    Default = True
    ShowHint = True
    TabOrder = 2
    OnClick = btn_RefreshClick
  end
  object PageCtrl: TPageControl
    Left = 10
    Top = 44
    Width = 420
    Height = 250
    ActivePage = ts_DBs
    TabOrder = 3
    object ts_DBs: TTabSheet
      Caption = 'سيستم اطلاعاتي'
      object trv_DBs: TTreeView
        Left = 0
        Top = 0
        Width = 412
        Height = 220
        Align = alClient
        Images = imgl_DBs
        ReadOnly = True
        HideSelection = False
        TabOrder = 0
        OnDblClick = trv_DBsDblClick
      end
    end
    object ts_Options: TTabSheet
      Caption = 'تنظيمات'
      object sb_Options: TScrollBox
        Left = 0
        Top = 0
        Width = 412
        Height = 220
        Align = alClient
        TabOrder = 0
        object cb_ReportOnly: TCheckBox
          Left = 20
          Top = 16
          Width = 370
          Height = 20
          Caption = 'اتصال، فقط براي اخذ گزارش از سيستم اطلاعاتي'
          TabOrder = 0
        end
        object cb_Soap: TCheckBox
          Left = 20
          Top = 44
          Width = 370
          Height = 20
          Caption = 'اتصال از طريق SOAP انجام شود'
          TabOrder = 1
          OnClick = cb_SoapClick
        end
      end
    end
  end
  object btn_OK: TButton
    Left = 340
    Top = 304
    Width = 90
    Height = 27
    Caption = 'تصويب'
    ModalResult = 1
    TabOrder = 4
  end
  object btn_Cancel: TButton
    Left = 240
    Top = 304
    Width = 90
    Height = 27
    Cancel = True
    Caption = 'لغو'
    ModalResult = 2
    TabOrder = 5
  end
  object imgl_DBs: TImageList
  end
end
