inherited ChildFrame: TEmailDlgFrame
  Width = 460
  Height = 330
  inherited pnl_Top: TNoScalePanel
    Visible = False
  end
  inherited tb_Master: TToolBar
    inherited btn_Last: TToolButton
      Visible = False
    end
    inherited btn_Next: TToolButton
      Visible = False
    end
    inherited btn_Prev: TToolButton
      Visible = False
    end
    inherited btn_First: TToolButton
      Visible = False
    end
    inherited btn_ClearField: TToolButton
      Visible = False
    end
    inherited btn_Delete: TToolButton
      Visible = False
    end
    inherited btn_Insert: TToolButton
      Visible = False
    end
    inherited btn_GridEdit: TToolButton
      Visible = False
    end
    inherited btn_EditByDlg: TToolButton
      Visible = False
    end
    inherited btn_View: TToolButton
      Visible = False
    end
    inherited btn_Refresh: TToolButton
      Visible = False
    end
    inherited btn_CancelUpdates: TToolButton
      Visible = False
    end
    inherited btn_ApplyUpdates: TToolButton
      Visible = False
    end
    inherited btn_SaveAndNew: TToolButton
      Visible = False
    end
    inherited btn_Print: TToolButton
      Visible = False
    end
    inherited btn_Excel: TToolButton
      Visible = False
    end
    inherited btn_Options: TToolButton
      Visible = False
    end
  end
  inherited tb_Detail: TToolBar
    Visible = False
  end
  object edt_el_Id: TZfdDBEdit
    Left = 8
    Top = 40
    Width = 330
    Height = 21
    TabOrder = 3
    BoundLabel.Caption = 'گيرنده'
    BoundLabel.Exists = True
    DataSetDef = EmailDD_DM.dsd_EmailList
    FieldName = 'el_Id'
  end
  object edt_el_To: TZfdDBEdit
    Left = 8
    Top = 68
    Width = 330
    Height = 21
    TabOrder = 4
    BoundLabel.Caption = 'نشانی الکترونیکی گيرنده'
    BoundLabel.Exists = True
    DataSetDef = EmailDD_DM.dsd_EmailList
    FieldName = 'el_To'
  end
  object edt_el_Subject: TZfdDBEdit
    Left = 8
    Top = 96
    Width = 330
    Height = 21
    TabOrder = 5
    BoundLabel.Caption = 'موضوع Email'
    BoundLabel.Exists = True
    DataSetDef = EmailDD_DM.dsd_EmailList
    FieldName = 'el_Subject'
  end
  object edt_el_FileName: TZfdDBEdit
    Left = 8
    Top = 124
    Width = 330
    Height = 21
    TabOrder = 6
    BoundLabel.Caption = 'نام فايل'
    BoundLabel.Exists = True
    DataSetDef = EmailDD_DM.dsd_EmailList
    FieldName = 'el_FileName'
  end
  object mem_el_BodyText: TZfdDBMemo
    Left = 8
    Top = 152
    Width = 330
    Height = 120
    TabOrder = 7
    BoundLabel.Caption = 'متن Email'
    BoundLabel.Exists = True
    DataSetDef = EmailDD_DM.dsd_EmailList
    FieldName = 'el_BodyText'
  end
end
