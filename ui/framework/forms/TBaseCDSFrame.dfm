inherited ChildFrame: TBaseCDSFrame
  object tb_Master: TToolBar
    Left = 0
    Top = 26
    Width = 480
    Height = 24
    Align = alTop
    AutoSize = True
    Flat = True
    Images = imgl_CDSFrame
    ShowHint = True
    TabOrder = 1
    object btn_Last: TToolButton
      Hint = 'آخرين سطر'
      ImageIndex = 0
      OnClick = btn_LastClick
    end
    object btn_Next: TToolButton
      Hint = 'سطر بعدي (Ctrl+Down)'
      ImageIndex = 1
      OnClick = btn_NextClick
    end
    object btn_Prev: TToolButton
      Hint = 'سطر قبلي (Ctrl+Up)'
      ImageIndex = 2
      OnClick = btn_PrevClick
    end
    object btn_First: TToolButton
      Hint = 'اولين سطر'
      ImageIndex = 3
      OnClick = btn_FirstClick
    end
    object sep_Jump: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_Jump: TToolButton
      Hint = 'پرش به سطر دلخواه (Ctrl+G)'
      ImageIndex = 4
      DropdownMenu = JumpMenu
      Style = tbsDropDown
      OnClick = mi_JumpClick
    end
    object sep_RecNav: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_ClearField: TToolButton
      Hint = 'حذف محتواي فيلد جاري'
      ImageIndex = 5
      Visible = False
      OnClick = btn_ClearFieldClick
    end
    object btn_Delete: TToolButton
      Hint = 'حذف سطر تحت مكان نما'
      ImageIndex = 6
      OnClick = btn_DeleteClick
    end
    object btn_Insert: TToolButton
      Hint = 'افزودن سطر جديد'
      ImageIndex = 7
      OnClick = btn_InsertClick
    end
    object btn_GridEdit: TToolButton
      Hint = 'تدوين سطرها در جدول'
      ImageIndex = 8
      Style = tbsCheck
      OnClick = btn_GridEditClick
    end
    object btn_EditByDlg: TToolButton
      Hint = 'اصلاح سطر تحت مكان نما با محاوره'
      ImageIndex = 9
    end
    object btn_View: TToolButton
      Hint = 'ملاحظه اطلاعات سطر تحت مكان نما'
      ImageIndex = 10
    end
    object btn_Refresh: TToolButton
      Hint = 'بازخواني اطلاعات (F5)'
      ImageIndex = 11
      OnClick = btn_RefreshClick
    end
    object sep_Edit: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_CancelUpdates: TToolButton
      Hint = 'انصراف ازاعمال تغييرات'
      ImageIndex = 12
      OnClick = btn_CancelUpdatesClick
    end
    object btn_ApplyUpdates: TToolButton
      Hint = 'ذخيره تغييرات انجام شده (F2)'
      ImageIndex = 27
      OnClick = btn_ApplyUpdatesClick
    end
    object btn_SaveAndNew: TToolButton
      ImageIndex = 28
      Visible = False
    end
    object btn_Print: TToolButton
      Hint = 'چاپ (Ctrl+P)'
      ImageIndex = 20
      OnClick = btn_PrintClick
    end
    object btn_Excel: TToolButton
      Hint = 'نمايش اطلاعات جدول در Excel'
      ImageIndex = 87
      OnClick = btn_ExcelClick
    end
    object btn_Options: TToolButton
      Hint = 'تنظيمات'
      ImageIndex = 14
      DropdownMenu = OptionsMenu
      Style = tbsDropDown
    end
    object sep_Options: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object btn_LastPage: TToolButton
      Hint = 'آخرين صفحه'
      ImageIndex = 15
      OnClick = btn_LastPageClick
    end
    object btn_NextPage: TToolButton
      Hint = 'صفحه بعد'
      ImageIndex = 16
      OnClick = btn_NextPageClick
    end
    object btn_PrevPage: TToolButton
      Hint = 'صفحه قبل'
      ImageIndex = 17
      OnClick = btn_PrevPageClick
    end
    object btn_FirstPage: TToolButton
      Hint = 'صفحه اول'
      ImageIndex = 18
      OnClick = btn_FirstPageClick
    end
    object sep_Page: TToolButton
      Width = 8
      Style = tbsSeparator
    end
    object pnl_PageNum: TPanel
      Left = 0
      Top = 0
      Width = 150
      Height = 22
      BevelOuter = bvNone
      TabOrder = 0
      object lbl_PageNum: TLabel
        Left = 70
        Top = 3
        Width = 76
        Height = 16
        Caption = 'برو به &صفحه'
        FocusControl = edt_PageNum
      end
      object edt_PageNum: TZfdNumEdit
        Left = 4
        Top = 0
        Width = 60
        Height = 22
        TabOrder = 0
        OnKeyPress = edt_PageKeyPress
      end
    end
  end
  object tb_Detail: TToolBar
    Left = 0
    Top = 50
    Width = 480
    Height = 24
    Align = alTop
    AutoSize = True
    Flat = True
    Images = imgl_CDSFrame
    ShowHint = True
    TabOrder = 2
    object btn_DetLast: TToolButton
      Hint = 'آخرين سطر'
      ImageIndex = 0
      OnClick = btn_DetLastClick
    end
    object btn_DetNext: TToolButton
      Hint = 'سطر بعدي (Ctrl+Down)'
      ImageIndex = 1
      OnClick = btn_DetNextClick
    end
    object btn_DetPrev: TToolButton
      Hint = 'سطر قبلي (Ctrl+Up)'
      ImageIndex = 2
      OnClick = btn_DetPrevClick
    end
    object btn_DetFirst: TToolButton
      Hint = 'اولين سطر'
      ImageIndex = 3
      OnClick = btn_DetFirstClick
    end
    object btn_DetJump: TToolButton
      Hint = 'پرش به سطر دلخواه (Ctrl+G)'
      ImageIndex = 4
      DropdownMenu = DetJumpMenu
      Style = tbsDropDown
      OnClick = mi_DetJumpClick
    end
    object btn_DetClearField: TToolButton
      Hint = 'حذف محتواي فيلد جاري'
      ImageIndex = 5
      Visible = False
      OnClick = btn_DetClearFieldClick
    end
    object btn_DetDelete: TToolButton
      Hint = 'حذف سطر تحت مكان نما'
      ImageIndex = 6
      OnClick = btn_DetDeleteClick
    end
    object btn_DetInsert: TToolButton
      Hint = 'افزودن سطر جديد'
      ImageIndex = 7
      OnClick = btn_DetInsertClick
    end
    object btn_DetGridEdit: TToolButton
      Hint = 'تدوين سطرها در جدول'
      ImageIndex = 8
      Style = tbsCheck
      OnClick = btn_DetGridEditClick
    end
    object btn_DetEditByDlg: TToolButton
      Hint = 'اصلاح سطر تحت مكان نما با محاوره'
      ImageIndex = 9
    end
    object btn_DetView: TToolButton
      Hint = 'ملاحظه اطلاعات سطر تحت مكان نما'
      ImageIndex = 10
    end
    object btn_DetRefresh: TToolButton
      Hint = 'بازخواني اطلاعات (F5)'
      ImageIndex = 11
      OnClick = btn_DetRefreshClick
    end
  end
  object OptionsMenu: TPopupMenu
    OnPopup = OptionsMenuPopup
    object mi_AutoApply: TMenuItem
      Caption = 'تغييرات بلافاصله اعمال شوند'
      Checked = True
      OnClick = mi_AutoApplyClick
    end
    object mi_LowPacketRecords: TMenuItem
      Caption = '100 سطر در هر صفحه'
      Checked = True
      GroupIndex = 1
      RadioItem = True
      OnClick = mi_PacketRecordsClick
    end
    object mi_MediumPacketRecords: TMenuItem
      Caption = '500 سطر در هر صفحه'
      GroupIndex = 1
      RadioItem = True
      OnClick = mi_PacketRecordsClick
    end
    object mi_HighPacketRecords: TMenuItem
      Caption = '1000 سطر در هر صفحه'
      GroupIndex = 1
      RadioItem = True
      OnClick = mi_PacketRecordsClick
    end
    object mi_NoPacketRecords: TMenuItem
      Tag = -1
      Caption = 'تمام سطرها در يك صفحه'
      GroupIndex = 1
      RadioItem = True
      OnClick = mi_PacketRecordsClick
    end
  end
  object JumpMenu: TPopupMenu
    object mi_Jump: TMenuItem
      Caption = '&پرش ...'
      ShortCut = 16455
      OnClick = mi_JumpClick
    end
    object mi_Find: TMenuItem
      Caption = '&جستجو و پرش'
      ShortCut = 16454
      OnClick = mi_FindClick
    end
    object mi_FindNext: TMenuItem
      Caption = '&تكرار آخرين جستجو'
      ShortCut = 114
      OnClick = mi_FindNextClick
    end
    object mi_Replace: TMenuItem
      Caption = 'جستجو و جايگزيني'
      Visible = False
    end
  end
  object DetJumpMenu: TPopupMenu
    object mi_DetJump: TMenuItem
      Caption = '&پرش ...'
      ShortCut = 16455
      OnClick = mi_DetJumpClick
    end
    object mi_DetFind: TMenuItem
      Caption = '&جستجو و پرش'
      ShortCut = 16454
      OnClick = mi_DetFindClick
    end
    object mi_DetFindNext: TMenuItem
      Caption = '&تكرار آخرين جستجو'
      ShortCut = 114
      OnClick = mi_DetFindNextClick
    end
    object mi_DetReplace: TMenuItem
      Caption = 'جستجو و جايگزيني'
      Visible = False
    end
  end
  object RefreshMenu: TPopupMenu
    OnPopup = RefreshMenuPopup
    object mi_Refresh: TMenuItem
      Caption = '&بازخواني كلي اطلاعات'
      ShortCut = 116
      OnClick = btn_RefreshClick
    end
    object mi_UndoLastChange: TMenuItem
      Caption = 'انصراف از آخرين اصلاح يا تغيير انجام شده'
      OnClick = mi_UndoLastChangeClick
    end
    object mi_RevertRecord: TMenuItem
      Caption = 'حذف اصلاحات انجام شده در سطر تحت مكاننما'
      OnClick = mi_RevertRecordClick
    end
  end
  object imgl_CDSFrame: TImageList
  end
end
