object ZfdForm1: TZfdForm
  Caption = 'گردش و موجودي كالاها'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
