object ZfdForm1: TZfdForm
  Caption = 'برگه درخواست كالا'
  ClientWidth = 660
  ClientHeight = 873
  XMLData = '<ZFD/>'
end
