inherited ChildFrame: TWEditorCDSFrame
  Width = 760
  Height = 460
  inherited tb_Master: TToolBar
    object btn_WEdit: TToolButton
      Hint = 'ویرایش متن'
      ImageIndex = 8
      DropdownMenu = SrcEditMenu
      Style = tbsDropDown
    end
    object sep_WEdit: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_DetectToken: TToolButton
      Hint = 'شناسايي متغیر یا دستور برنامه تحت مکاننما (Ctrl+Q)'
      ImageIndex = 12
    end
    object btn_PrgOperations: TToolButton
      Hint = 'فهرست دستورات و متغيرهاي برنامه (Ctrl+O)'
      ImageIndex = 13
    end
    object btn_Select: TToolButton
      Hint = 'انتخاب و درج'
      ImageIndex = 9
      DropdownMenu = SelectMenu
      Style = tbsDropDown
    end
  end
  object pnl_WEClt: TPanel
    Left = 0
    Top = 50
    Width = 760
    Height = 410
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 3
    object pnl_Error: TPanel
      Left = 0
      Top = 381
      Width = 760
      Height = 29
      Align = alBottom
      BevelOuter = bvNone
      TabOrder = 1
      Visible = False
    end
    object mem_Src: TZfdMemo
      Left = 0
      Top = 0
      Width = 760
      Height = 381
      Align = alClient
      TabOrder = 0
    end
  end
  object SrcEditMenu: TPopupMenu
    object mi_WCut: TMenuItem
      Caption = 'برش (حذف متن و انتقال به Clipboard)'
      ShortCut = 16472
    end
    object mi_WCopy: TMenuItem
      Caption = 'کپی (متن به Clipboard)'
      ShortCut = 16451
    end
    object mi_WPaste: TMenuItem
      Caption = 'الصاق (متن از Clipboard)'
      ShortCut = 16470
    end
    object mi_WSep: TMenuItem
      Caption = '-'
    end
    object mi_WSelectAll: TMenuItem
      Caption = 'انتخاب کل متن'
      ShortCut = 16449
    end
  end
  object SelectMenu: TPopupMenu
    object mi_FldSel: TMenuItem
      Caption = 'یکی از فیلدها'
      ShortCut = 16471
    end
    object mi_TCSel: TMenuItem
      Caption = 'یک سطر از جدول مقادیر ثابت'
      ShortCut = 16468
    end
    object mi_EnumSel: TMenuItem
      Caption = 'کد يک عضو معينکننده'
      ShortCut = 16453
    end
    object mi_TRKindSel: TMenuItem
      Caption = 'کد يک نوع رخداد'
    end
  end
end
