object ZfdForm1: TZfdForm
  Caption = 'ارتباط كالا با انبارها'
  ClientWidth = 660
  ClientHeight = 360
  XMLData = '<ZFD/>'
end
