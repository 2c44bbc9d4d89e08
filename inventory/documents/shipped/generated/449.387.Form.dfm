object ZfdForm1: TZfdForm
  Caption = 'گردش و موجودي كالاهاي يك مجموعه'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
