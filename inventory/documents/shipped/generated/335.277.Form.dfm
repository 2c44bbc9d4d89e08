object ZfdForm1: TZfdForm
  Caption = 'برگه درخواست كالا'
  ClientWidth = 660
  ClientHeight = 1223
  XMLData = '<ZFD/>'
end
