object ZfdForm1: TZfdForm
  Caption = 'پردازه اضافي'
  ClientWidth = 520
  ClientHeight = 300
  XMLData = '<ZFD/>'
end
