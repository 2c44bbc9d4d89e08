object ZfdForm1: TZfdForm
  Caption = 'برنامه'
  ClientWidth = 520
  ClientHeight = 300
  XMLData = '<ZFD/>'
end
