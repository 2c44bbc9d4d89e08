object ZfdForm1: TZfdForm
  Caption = 'مناسبتها'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
